/*
 * Fills the numbered value table that the ticket templates draw on, and decides whether the ticket
 * may print at all. The header function sets the user, date and company, then has the place
 * function look up table and waiter; if that refuses, it stops before the amounts and the
 * customer. A job must therefore heed the false result, since the table is then only partly
 * filled.
 */
#include "forms/common/kitchen/kitchen_values.h"

#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/lookup.h"
#include "platform/values/field.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/usuarios.h"

namespace forms::common {

using records::Clientes;
using records::ConstRecordRef;
using records::Empresas;

bool fillKitchenPlace(const platform::data::DataContext& data, std::string_view tableCode, std::string_view waiterCode,
                      ValueTable& values) {
    values.set(5, tableCode);
    const auto table = LEERMESA(data, tableCode);
    // A table not on file has a blank status; a retired one keeps its record.
    const bool tableKnown = table.found || table.record.digit(records::Mesas::status) == 1;
    // Read even when the lookup found nothing: the text then comes from whatever record the lookup
    // hands back.
    values.set(6, table.record.text(records::Mesas::tableName));
    values.set(7, waiterCode);
    const auto waiter = LEERMESONERO(data, waiterCode);
    values.set(8, waiter.record.text(records::Mesoneros::waiterName));
    // Only the value 1 permits printing, and each known party must permit it: a table at 1 with an
    // active waiter at 0 gives false. The waiter is judged by found alone, with no look at a
    // status as for the table.
    return !(tableKnown && table.record.digit(records::Mesas::kitchenTicketSwitch) != 1) &&
           !(waiter.found && waiter.record.digit(records::Mesoneros::kitchenPrintingSwitch) != 1);
}

// The style's amount function has no usable default and must be set by the caller. The user and
// company records are views, so their storage has to outlive the call.
bool fillKitchenHeader(const platform::data::DataContext& data, const KitchenHeaderFacts& facts,
                       const KitchenHeaderStyle& style, ValueTable& values) {
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    values.set(1, ConstRecordRef<records::Usuarios>(facts.regUsrPar).text(records::Usuarios::userName));
    values.set(2, ticketDate(facts.date));
    values.set(3, company.code(Empresas::companyCode));
    values.set(4, company.text(Empresas::companyName));
    if (!fillKitchenPlace(data, facts.tableCode, facts.waiterCode, values)) return false;

    // A percentage of 10 goes in as a decimal of scale 0, so the job's amount style decides how it
    // looks.
    values.set(30, style.amount(platform::values::Decimal{facts.servicePercentage, 0}));
    values.set(31, style.amount(facts.subtotal));
    values.set(32, style.amount(facts.service));
    values.set(33, style.amount(facts.total));
    values.set(35, ticketTime(facts.time));
    values.set(36, company.text(Empresas::companyName));
    values.set(38, company.text(Empresas::headingLine2));
    values.set(41, company.text(Empresas::headingLine3));
    values.set(42, company.text(Empresas::taxId));
    values.set(43, style.amount(facts.tax));
    // Subtotal plus tax, leaving out the service: 100.00 and 16.00 give 116.00. The total in entry
    // 33 is printed as given, not added up here.
    values.set(45, style.amount(facts.subtotal + facts.tax));
    values.set(46, style.amount(facts.fifth));

    const auto customer = LEERCLIENTE(data, facts.customerCode);
    // Without a customer these entries are not touched, so they print blank only if the job passed
    // a table in which they were blank.
    if (customer.found) {
        const auto& c = customer.record;
        values.setLiteral(50, c.text(Clientes::customerCode));
        values.setLiteral(51, c.text(Clientes::customerName));
        values.setLiteral(54, c.text(Clientes::fiscalId));
        if (style.splitAddress) {
            values.setLiteral(56, c.text(Clientes::address).substr(0, 40));
            // The second part starts at character 40, so the address must come with at least that
            // length; substr throws when the start lies past the end.
            values.setLiteral(57, c.text(Clientes::address).substr(40, 40));
        } else {
            values.setLiteral(56, c.text(Clientes::address));
        }
        values.setLiteral(59, c.text(Clientes::telephone));
        values.setLiteral(60, c.text(Clientes::furtherText1));
        values.setLiteral(62, c.text(Clientes::furtherText2));
    }
    return true;
}

}  // namespace forms::common
