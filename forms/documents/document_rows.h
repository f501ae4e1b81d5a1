// The cells of the document browsers' rows, from a header of FACTURAS-T or
// HISTORICO-T (one layout), and the filters of the list. Plain rules: the
// browser sets the cells and reads the boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::documents {

using platform::values::Decimal;

// One row of ListViewDocumentos. The payment cells (kinds, time, DIVISA 1 and
// 2) only when the document received something; a DIVISA only for a payment
// row of its currency, and none when the document's factor 1 is zero.
struct DocumentRow {
    Decimal number{};                  // DOC.
    std::string date;                  // FECHA, DD/MM/YYYY
    std::string table;                 // MESA, 20 characters
    std::optional<Decimal> waiter;     // MESONERO, none for 000
    Decimal total{};                   // MONTO
    std::string status;                // ST
    std::string fiscal;                // FISCAL
    bool paid = false;                 // cells 8 to 11 filled
    std::string paymentKinds;          // TIPO CANC., 17 characters
    std::string time;                  // HORA, HH:MM
    std::optional<Decimal> currency1;  // DIVISA 1, without sign
    std::optional<Decimal> currency2;  // DIVISA 2, without sign
    bool zeroFactor = false;           // a currency row met a factor 1 of zero
};

DocumentRow documentRow(const records::ConstRecordRef<records::FacturasT>& header, Decimal conversionAddend);

// The filters as the boxes stand when the list is built; an empty box filters
// nothing. A date box that does not read as a date, or a table box longer
// than the table code, matches no document.
struct DocumentFilter {
    std::optional<std::string> date;  // YYYYMMDD
    bool dateUnreadable = false;
    std::optional<std::string> table;  // the box's text
    std::optional<Decimal> waiter;     // the box's number

    bool matches(const records::ConstRecordRef<records::FacturasT>& header) const;
    // Nothing can match: the date box holds no date.
    bool matchesNothing() const { return dateUnreadable; }
};

DocumentFilter documentFilter(std::string_view dateBox, std::string_view tableBox, std::string_view waiterBox,
                              Decimal waiterNumber);

// A date box's text ("DD/MM/YYYY" or "DDMMYYYY") as YYYYMMDD; nothing when it
// does not read as a day of a month.
std::optional<std::string> dateOfBox(std::string_view text);

// The 10-character document id of desk `desk` and a "DOC." cell's number.
std::string documentIdOf(std::string_view desk, Decimal number);

}  // namespace forms::documents
