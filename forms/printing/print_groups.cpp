/*
 * Fills two parts of a print job's value table: the value group of one printed line and the
 * customer's fields. The caller's table is all that is written, and nothing is kept between calls.
 * Group fields are a base plus a relative number, so each line needs its own base, while most
 * customer fields have fixed numbers. Record text goes in through setLiteral, figures edited here
 * through set.
 */
#include "forms/printing/print_groups.h"

#include <array>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_patterns.h"
#include "records/clientes.h"

namespace forms::printing {

using common::edited;
using platform::values::Decimal;
using records::Clientes;

namespace {

constexpr std::size_t kPrintedText = 50;

}  // namespace

void setGroupValues(common::ValueTable& values, int base, const GroupLine& line, bool wholeQuantity) {
    values.setLiteral(base + 2, line.productCode);
    values.setLiteral(base + 3, line.description);
    // Both forms cut and neither rounds: 2.758 is edited from 2 when whole, else from 2.75.
    values.set(base + 4, wholeQuantity
                             ? edited(Decimal{platform::values::wholePart(line.quantity), 0}, common::kWholePattern)
                             : edited(platform::values::truncate(line.quantity, 2), common::kQuantity2Pattern));
    values.set(base + 5, common::printedAmount(line.unitPrice));
    values.set(base + 6, common::printedAmount(line.lineAmount));
    values.set(base + 7, common::printedAmount(line.listPrice));
    // Price times quantity can carry five decimals and is cut, not rounded: 1.99 x 1.255 = 2.49745
    // gives 2.49.
    values.set(base + 8, common::printedAmount(platform::values::truncate(line.listPrice * line.quantity, 2)));
    const std::string rate = common::printedAmount(line.taxRate);
    values.set(base + 9, rate);
    // Field 47 lies outside the groups, so all lines share it: the last taxed line wins, and a
    // line with rate zero leaves the earlier rate standing.
    if (line.taxRate > Decimal{0, 0}) values.set(47, rate);
}

void setCustomerValues(const platform::data::DataContext& data, std::string_view code, CustomerFields fields,
                       common::ValueTable& values) {
    const auto customer = common::LEERCLIENTE(data, code);
    const std::array all{50, fields.name, 54, 56, 59, 60, 62};
    // Blanked before the found test, so a missing customer leaves blanks and not the values of an
    // earlier fill.
    for (int field : all) values.set(field, "");
    if (fields.nameHalves) {
        values.set(76, "");
        values.set(77, "");
    }
    if (!customer.found) return;
    const auto& c = customer.record;
    // substr shortens a piece that runs past the end but throws when the start itself does, so the
    // second name half needs a text of at least 20 characters.
    const auto first = [](std::string_view text, std::size_t from, std::size_t n) { return text.substr(from, n); };
    values.setLiteral(50, c.text(Clientes::customerCode));
    values.setLiteral(fields.name, c.text(Clientes::customerName));
    values.setLiteral(54, c.text(Clientes::fiscalId));
    values.setLiteral(56, first(c.text(Clientes::address), 0, kPrintedText));
    values.setLiteral(59, first(c.text(Clientes::telephone), 0, kPrintedText));
    values.setLiteral(60, first(c.text(Clientes::furtherText1), 0, kPrintedText));
    values.setLiteral(62, first(c.text(Clientes::furtherText2), 0, kPrintedText));
    if (fields.nameHalves) {
        values.setLiteral(76, first(c.text(Clientes::customerName), 0, 20));
        values.setLiteral(77, first(c.text(Clientes::customerName), 20, 20));
    }
}

}  // namespace forms::printing
