// The order screen's values of a stored document: the shared header fields,
// the exempt amount, the customer (stored literally) and one block of ten
// entries per document line, every line taken.
#include <optional>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_header_values.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "forms/order/document_print.h"
#include "records/clientes.h"
#include "records/facturas_r.h"

namespace forms::order {

using common::edited;
using common::kAmountPattern;
using platform::values::Decimal;
using records::Clientes;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;

namespace {

// Looks the customer up by the code in the document header and fills seven entries from the record
// found.
void fillCustomer(const platform::data::DataContext& data, const OrderScreenDocument& document,
                  common::ValueTable& values) {
    const auto customer = common::LEERCLIENTE(data, document.header.text(FacturasT::customerCode));
    const struct {
        int entry;
        const records::TextField<Clientes>& field;
    } fields[] = {{50, Clientes::customerCode}, {51, Clientes::customerName}, {54, Clientes::fiscalId},
                  {56, Clientes::address},      {59, Clientes::telephone},    {60, Clientes::furtherText1},
                  {62, Clientes::furtherText2}};
    // Each entry is set in either case: without a customer they become empty, and text longer than
    // 50 is cut to its first 50.
    for (const auto& f : fields) {
        if (customer.found) values.setLiteral(f.entry, customer.record.text(f.field).substr(0, 50));
        else values.set(f.entry, "");
    }
}

}  // namespace

// Fills the header and customer entries first, then the line blocks. When the lines cannot be read
// the table is already partly filled, so a caller that gets nullopt must not print from it.
std::optional<int> fillOrderScreenValues(const platform::data::DataContext& data, const OrderScreenDocument& document,
                                         common::ValueTable& values) {
    const auto& doc = document.header;
    common::fillDocumentHeader(data, {document.documentId, doc, document.regEmpPar, document.regUsrPar}, values);
    values.set(46, edited(doc.number(FacturasT::exemptBase), kAmountPattern));
    fillCustomer(data, document, values);

    // Affects only how the quantity is shown: with the desk's digit at 0 a quantity of 2.5 prints
    // as 2, but the amount at base + 8 is still worked out from 2.5.
    const bool wholeQuantities = document.desk.digit(records::Cajas::quantityDecimals) == 0;
    int items = 0;
    int base = common::kFirstItemField;
    const bool read = common::forEachDocumentLine(
        data, document.documentId, [&](const ConstRecordRef<FacturasR>& line) {
            ++items;
            const Decimal quantity = line.number(FacturasR::quantity);
            const Decimal listPrice = line.number(FacturasR::listPrice);
            char count[8];
            std::snprintf(count, sizeof count, "%03d", items % 1000);
            values.set(base + 1, count);
            values.setLiteral(base + 2, line.text(FacturasR::productCode));
            values.setLiteral(base + 3, line.text(FacturasR::description));
            values.set(base + 4, wholeQuantities
                                     ? edited(Decimal{platform::values::wholePart(quantity), 0}, common::kWholePattern)
                                     : edited(quantity, common::kQuantity2Pattern));
            values.set(base + 5, edited(line.number(FacturasR::unitPrice), kAmountPattern));
            values.set(base + 6, edited(line.number(FacturasR::lineAmount), kAmountPattern));
            values.set(base + 7, edited(listPrice, kAmountPattern));
            // List price times quantity, cut to two decimals and not rounded: 3.33 by 1.5 is 4.995
            // and gives 4.99. Only the price loses its sign, so a negative quantity still gives a
            // negative amount.
            values.set(base + 8, edited(platform::values::truncate(platform::values::abs(listPrice) * quantity, 2),
                                        kAmountPattern));
            values.set(base + 9, edited(line.number(FacturasR::taxRate), kAmountPattern));
            // Moves to the next line's block; without this step each line would overwrite the one
            // before.
            base += common::kItemFields;
        });
    // Keeps a failed read apart from a successful one that met no lines, which returns 0.
    if (!read) return std::nullopt;
    return items;
}

}  // namespace forms::order
