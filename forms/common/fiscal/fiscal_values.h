// The value table of a fiscal print job: the header and total entries, the
// customer, the payment commands with the closing code, and one item command
// per printed line with its readable entries. The fiscal drivers render
// their command files from these entries through their templates.
//
// An item command is the tax marker, ten digits of the unit price from the
// printer's price digit offset, the eight quantity digits and the first 35
// characters of the description; a credit note puts "d" before it. A
// payment command is "2", the row's fiscal payment code and twelve amount
// digits. Nothing is cut silently: a price or payment whose digits do not
// fit, or a tax rate the printer does not know, refuses the document.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::common {

inline constexpr int kFiscalEntries = 600;
inline constexpr int kFiscalEntryWidth = 60;

// The printer's price digit offset from its two-character amount width
// ("11" 3, "12" 2, anything else 4).
int priceDigitOffset(std::string_view amountWidth);

// What a family of fiscal printers fills beyond the common entries.
struct FiscalFillRules {
    bool currency2Entry = true;  // entry 13 in the second currency
    bool closingCode80 = true;   // entry 80 beside the closing code 75
    bool referenceEntry82 = true;
    bool serviceSwitch = false;  // the desk's switch (CAJAS 255) leaves the service item out
};

// What a fiscal job fills its table from.
struct FiscalDocument {
    std::string_view reference;  // 10 digits
    const records::Record<records::FacturasT>& header;
    const records::Record<records::Cajas>& desk;  // the document's desk
    std::string_view reg07Par, regEmpPar, regUsrPar, regIvaPar;
    int priceOffset = 4;
    bool creditNote = false;
    FiscalFillRules rules{};
    bool fromHistory = false;          // the header came from HISTORICO-T: its lines are in HISTORICO-R
    std::string_view printerRecord{};  // the desk's printer, blank when missing
};

struct FiscalFill {
    int items = 0;                // printed lines, service item included
    bool blankComment = false;    // a printed line without comment: one template line per item
    std::string refusal;          // UTF-8; empty when the document can be printed
    bool nameSplitReset = false;  // the company's name split was out of range and reads 40 now
};

inline constexpr std::string_view kAmountTooLong = "Monto no cabe en el comando fiscal, documento no impreso!";

// The digits of |value| carried with `scale` decimals, zero-padded to
// `width`; a longer value keeps all its digits.
std::string digitText(platform::values::Decimal value, int scale, std::size_t width);

// An amount edited for reading: its low eleven digits, "ZZZ,ZZZ,ZZ9.99-".
std::string fiscalAmount(platform::values::Decimal value);

// "Tasa de impuesto del renglón NNN no corresponde a la impresora fiscal, ...".
std::string unmatchedRateMessage(std::string_view lineNumber);

// Whether the station's desk leaves a document line out of the fiscal
// document: a zero price of a flagged group (CAJAS 163 at 0), or any zero
// price (CAJAS 291 at 1).
bool lineLeftOut(const records::ConstRecordRef<records::FacturasR>& line, std::string_view reg07Par);

// The tax marker of a line: nothing for a rate the printer does not know.
std::optional<char> taxMarker(platform::values::Decimal rate, std::string_view regIvaPar, bool creditNote);

// The 54-character item command, nothing when the price's digits do not fit.
std::optional<std::string> itemCommand(char marker, platform::values::Decimal price, platform::values::Decimal quantity,
                                       std::string_view description, int priceOffset);

// Walks the document's printed lines (the station's filter applied; none
// once `fill` holds a refusal), counting them in `fill.items`; `base` is the
// line's item block (kFirstItemField, then 10 more each line) while `line`
// runs, and the next block after the walk. False when the lines could not
// be read.
bool forEachFiscalLine(const platform::data::DataContext& data, const FiscalDocument& doc, FiscalFill& fill, int& base,
                       const std::function<void(const records::ConstRecordRef<records::FacturasR>&)>& line);

// An item's quantity for reading: whole ("ZZ,ZZZ,ZZZ,ZZZ-") or with two
// decimals, as the desk counts.
std::string itemQuantity(platform::values::Decimal quantity, bool wholeQuantities);

// The header entries the one-file families share with each other: 1-11,
// 30-36, 38, 41-46 and 49 (the total in the first currency), amounts edited
// for reading.
void fillFamilyHeader(const platform::data::DataContext& data, const FiscalDocument& doc, ValueTable& values);

// The customer entries 50, 51, 54, 56 (`addressWidth` characters of the
// address), 59, 60 and 62, literally; blank when the customer is missing.
// Gives the customer's record, nothing when missing.
std::optional<records::Record<records::Clientes>> fillFamilyCustomer(const platform::data::DataContext& data,
                                                                   const FiscalDocument& doc, ValueTable& values,
                                                                   std::size_t addressWidth);

// Fills the table, which the caller has cleared. Nothing when FACTURAS-R
// could not be read.
std::optional<FiscalFill> fillFiscalValues(const platform::data::DataContext& data, const FiscalDocument& doc,
                                           ValueTable& values);

// The payment entries 67-71, 75, 80, 81, 90-99; false when an amount does not fit.
bool fillFiscalPayments(const FiscalDocument& doc, ValueTable& values);

}  // namespace forms::common
