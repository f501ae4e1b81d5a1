// The print core's kitchen parameters, shared by the kitchen tickets of both
// kitchen-order jobs and by the void tickets.
//
// Templates: "DATA\ENCABEZADCOM", "RENGLONESCOM", "PIEPAGINACOM" + the desk
// code + ".TXT", held in zones of 15 header lines, two item-pattern lines
// (50 item lines in all) and 20 footer lines. Values: 600 entries of 150
// characters, rendered on 150-character lines. A ticket holds at most 50
// item lines and 50 items: a printer's further lines go on further tickets.
// Header counts above 15, footer counts above 20 and more than two lines per
// item are refused at the size check, as are counts of 0; copies 0 too.
//
// Ticket files: "COMANDAS\dd-pp-nnnnnnnn.TXT" (kitchen) and
// "COMANDAS\pp-nnnnnnnn.TXT" (void), the desk dd letters or digits, the
// printer pp and number nnnnnnnn digits. Numbers come from the kitchen-order
// counter of the printer; a printer code outside 01-12 draws from counter
// ((n - 1) mod 12) + 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/counters.h"
#include "forms/common/printing/print_codes.h"
#include "forms/common/printing/print_renderer.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::common {

inline constexpr int kKitchenEntries = 600;
inline constexpr int kKitchenEntryWidth = 150;
inline constexpr RenderSizes kKitchenRender{150, 150};
inline constexpr int kKitchenItemLines = 50;
inline constexpr int kKitchenCommandWidth = 240;

inline constexpr std::string_view kKitchenTemplateMissing = "Formato de comanda no existe!";
inline constexpr std::string_view kKitchenSizeInvalid = "Tamaño del documento inválido!";
inline constexpr std::string_view kKitchenNoCopies = "Nro. de copias es Cero (0)!";
inline constexpr std::string_view kKitchenPrintFailed = "Problemas al imprimir comanda!";
inline constexpr std::string_view kKitchenPrinterMissing = "Impresora asignada al producto no existe!";

// The desk's three kitchen templates; a file that cannot be read fails the load.
TemplateLoad loadKitchenTemplates(const platform::data::StationPaths& paths, std::string_view deskCode);

// What the desk asks of every kitchen or void ticket.
struct KitchenSizes {
    int headerLines = 0;
    int linesPerItem = 0;
    int footerLines = 0;
    int copies = 0;
};
KitchenSizes kitchenSizes(const records::ConstRecordRef<records::Cajas>& desk);

// How many items one ticket holds with `linesPerItem` lines each.
int kitchenItemsPerTicket(int linesPerItem);

// The size check of one ticket of `items` items: empty when it may be
// written, else the message (UTF-8) that ends the job.
std::string_view kitchenSizeRefusal(const KitchenSizes& sizes, int items);

// The ticket's lines: `copies` copies of the page of `items` items.
struct KitchenRender {
    const Templates& templates;
    const ValueTable& values;
    const ControlCodes& codes;
    const PrinterHeadings& headings;
    std::string headerBanner;  // the void title, or empty
};
std::vector<std::string> kitchenTicketLines(const KitchenRender& render, const KitchenSizes& sizes, int items);

// The heading texts of a printer record.
PrinterHeadings printerHeadings(const records::ConstRecordRef<records::Impresoras>& printer);

// The counter a printer code draws from.
int kitchenCounterFor(int printerCode);

// "COMANDAS\dd-pp-nnnnnnnn.TXT"; nothing for a desk code that is not two letters or digits.
std::optional<std::string> kitchenTicketName(std::string_view deskCode, int printerCode, std::string_view number);
// "COMANDAS\pp-nnnnnnnn.TXT".
std::string voidTicketName(int printerCode, std::string_view number);

// Edits of ticket values: amounts (the low 11 digits, 15 characters), long
// amounts (13 digits, 18 characters), quantities whole (15, blank at 0) or
// with two decimals (14).
std::string kitchenAmount(platform::values::Decimal value);
std::string kitchenLongAmount(platform::values::Decimal value);
std::string kitchenQuantity(platform::values::Decimal quantity, bool withDecimals);
// The unit price with tax times the quantity, cut to cents.
platform::values::Decimal extendedAmount(platform::values::Decimal unitPrice, platform::values::Decimal quantity);

// YYYYMMDD as DD/MM/YYYY; HHMMSScc as HH:MM:SS.
std::string ticketDate(std::string_view yyyymmdd);
std::string ticketTime(std::string_view hhmmss);

// The company named "EL PATIO GRUMO, C.A." and blanks only: its kitchen orders
// take one form and two fixed printer ports.
bool isFixedFirm(std::string_view companyName);

}  // namespace forms::common
