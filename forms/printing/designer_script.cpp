/*
 * Turns a document into a layout script for the non-fiscal form. The table, waiter and customer
 * are looked up first, then the header variables are set, the layout definition is included, and
 * each document line sets its own variables and prints one detail. The header, company, user and
 * desk data come in through the facts, while lookups and lines go through the data context. A
 * failed reading of the lines yields no script at all.
 */
#include "forms/printing/designer_script.h"

#include <string>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_conversions.h"
#include "forms/common/printing/print_reads.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/document_ref.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/usuarios.h"

namespace forms::printing {

using common::scriptAmount;
using common::scriptNumber;
using platform::values::Decimal;
using records::Clientes;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasR;
using records::FacturasT;

std::optional<common::LayoutScript> designerScript(const platform::data::DataContext& data,
                                                   const DesignerFacts& facts) {
    const auto& doc = facts.header;
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    const ConstRecordRef<records::Usuarios> user(facts.regUsrPar);
    const auto table = common::LEERMESA(data, doc.text(FacturasT::tableCode));
    const auto waiter = common::LEERMESONERO(data, common::plainLastDigit(doc.code(FacturasT::waiterCode)));
    const auto customer = common::LEERCLIENTE(data, doc.text(FacturasT::customerCode));
    // A customer not on file gives empty texts, so the document still prints without customer
    // data.
    auto customerText = [&](const records::TextField<Clientes>& field) {
        return customer.found ? std::string(customer.record.text(field)) : std::string();
    };
    const Decimal total = doc.number(FacturasT::total);

    common::LayoutScript script;
    script.variable("VAR-042", company.text(Empresas::taxId));
    script.variable("EMPRESA", company.text(Empresas::companyName));
    script.variable("CODIGO", customerText(Clientes::customerCode));
    script.variable("NOMBRE", customerText(Clientes::customerName));
    script.variable("CEDULA", customerText(Clientes::fiscalId));
    script.variable("DIRECCION", customerText(Clientes::address));
    const auto reference = records::DocumentRef::fromStored(facts.reference);
    script.variable("DOCUMENTO", reference.shown());
    script.variable("FECHA", common::scriptDate(doc.text(FacturasT::dateAndId).substr(0, 8)));
    script.variable("DISFIELD2", "00" + std::string(company.code(Empresas::companyCode)));
    script.variable("SUBTOTAL", scriptAmount(doc.number(FacturasT::subtotal)));
    // Variable names are no guide to their contents: this one carries the service amount, and
    // PORDESCUENTO below carries the service percentage.
    script.variable("MESONERO", scriptAmount(doc.number(FacturasT::service)));
    script.variable("PORDESCUENTO", scriptNumber(doc.number(FacturasT::servicePercentage)));
    script.variable("IVA", scriptAmount(doc.number(FacturasT::tax)));
    script.variable("TOTAL", scriptAmount(total));
    script.variable("DISFIELD1", user.text(records::Usuarios::userName));
    script.variable("VAR-005", doc.text(FacturasT::tableCode));
    script.variable("VAR-006", table.record.text(records::Mesas::tableName));
    // The waiter code is followed by 17 blanks.
    script.variable("VAR-007", std::string(doc.code(FacturasT::waiterCode)) + std::string(17, ' '));
    script.variable("VAR-008", waiter.record.text(records::Mesoneros::waiterName));
    script.variable("VAR-009", reference.desk());
    // The same total as TOTAL, under a second name.
    script.variable("DISFIELD3", scriptAmount(total));
    script.variable("VAR049", scriptAmount(common::totalInCurrency1(total, doc.number(FacturasT::referenceValue),
                                                                    company.number(Empresas::equivalentAdjustment))));
    script.include("DocumentoNoFiscal.def");

    // Zero in the desk's switch leaves dependent lines out; any other digit prints them.
    const bool dependentLinesOut =
        ConstRecordRef<records::Cajas>(facts.reg07Par).digit(records::Cajas::dependentLinesPrinted) == 0;
    // The callback runs for each line and appends to the script captured by reference, so details
    // come out in the order the lines are read.
    const bool read = common::forEachDocumentLine(
        data, facts.reference,
        [&](const ConstRecordRef<FacturasR>& line) {
            const Decimal price = line.number(FacturasR::unitPrice);
            // Both conditions are needed: a group line priced 0 is skipped, while one priced 2,50
            // still prints because it adds to the bill.
            if (dependentLinesOut && line.digit(FacturasR::groupFlag) == 1 && platform::values::isZero(price)) return;
            script.variable("REFERENCIA", line.text(FacturasR::productCode));
            script.variable("DESCRIPCION", line.text(FacturasR::description));
            script.variable("PRECIO", scriptAmount(price));
            script.variable("MONTO", scriptAmount(line.number(FacturasR::lineAmount)));
            // Cut to two decimals, not rounded: 1,239 is shown from 1,23.
            script.variable("CANTIDAD", scriptNumber(platform::values::truncate(line.number(FacturasR::quantity), 2)));
            // Has to follow the five variables above, which are reused from line to line; printed
            // earlier, a detail would show the values of the line before.
            script.print("DETALLE");
        },
        facts.linesFile);
    // Lines may already have been added when the reading fails; the partial script is dropped, so
    // an incomplete document is not handed on.
    if (!read) return std::nullopt;
    return script;
}

}  // namespace forms::printing
