/*
 * Fills the numbered value table that a document's print patterns draw on, from the company, user,
 * table, waiter and document records. The smaller fill functions each cover one group of slots and
 * can be called alone; fillDocumentHeader runs them all and adds the document's date and amounts.
 * The groups share no slot, so the order of the calls does not change the table. Amounts and the
 * percentage are stored as already edited text.
 */
#include "forms/common/printing/print_header_values.h"

#include <algorithm>
#include <string>

#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_reads.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/usuarios.h"

namespace forms::common {

using records::ConstRecordRef;
using records::Empresas;
using records::FacturasT;

namespace {

constexpr std::size_t kPrintedCompanyText = 50;

// Clamps the count to the text's length, so a shorter text comes back whole.
std::string_view first(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

}  // namespace

void fillCompanyValues(std::string_view regEmpPar, std::string_view regUsrPar, ValueTable& values) {
    const ConstRecordRef<Empresas> company(regEmpPar);
    const ConstRecordRef<records::Usuarios> user(regUsrPar);
    values.set(1, user.text(records::Usuarios::userName));
    values.set(3, company.code(Empresas::companyCode));
    values.set(4, first(company.text(Empresas::companyName), kPrintedCompanyText));
    // The company name goes into two slots, 4 and 36, with the same cut to 50 characters; a change
    // to one usually has to be made to both.
    values.set(36, first(company.text(Empresas::companyName), kPrintedCompanyText));
    values.set(38, first(company.text(Empresas::headingLine2), kPrintedCompanyText));
    values.set(41, first(company.text(Empresas::headingLine3), kPrintedCompanyText));
    values.set(42, company.text(Empresas::taxId));
}

LookedUp<records::Mesas> fillTableAndWaiter(const platform::data::DataContext& data, std::string_view tableCode,
                                            std::string_view waiterCode, ValueTable& values) {
    values.set(5, tableCode);
    auto table = LEERMESA(data, tableCode);
    values.set(6, table.record.text(records::Mesas::tableName));
    values.set(7, waiterCode);
    // The waiter is looked up by the code after plainLastDigit, while slot 7 above keeps the code
    // as it was passed in. Using the raw code for both would change the lookup key.
    const auto waiter = LEERMESONERO(data, plainLastDigit(waiterCode));
    values.set(8, waiter.record.text(records::Mesoneros::waiterName));
    // The table record read for slot 6 is handed back, so a caller that needs more of it has no
    // second read to make.
    return table;
}

void fillReferenceValues(const records::DocumentRef& reference, ValueTable& values) {
    values.set(9, reference.desk());
    values.set(10, reference.number());
    values.set(11, reference.shown());
}

LookedUp<records::Mesas> fillDocumentHeader(const platform::data::DataContext& data,
                                            const DocumentHeaderSources& sources, ValueTable& values) {
    const auto& doc = sources.header;
    const auto ref = records::DocumentRef::fromStored(sources.reference);

    fillCompanyValues(sources.regEmpPar, sources.regUsrPar, values);
    // The first 8 characters of this combined field are the date; the rest is left out of the
    // slot.
    values.set(2, printedDate(doc.text(FacturasT::dateAndId).substr(0, 8)));
    auto table = fillTableAndWaiter(data, doc.text(FacturasT::tableCode), doc.code(FacturasT::waiterCode), values);
    fillReferenceValues(ref, values);
    values.set(30, edited(doc.number(FacturasT::servicePercentage), kWholePattern));
    values.set(31, edited(doc.number(FacturasT::subtotal), kAmountPattern));
    values.set(32, edited(doc.number(FacturasT::service), kAmountPattern));
    values.set(33, edited(doc.number(FacturasT::total), kAmountPattern));
    // Slot 34 is set to empty text explicitly, so a table used for an earlier document does not
    // carry its old value into this one.
    values.set(34, "");
    values.set(43, edited(doc.number(FacturasT::tax), kAmountPattern));
    values.set(44, ref.lastTwo());
    values.set(45, edited(doc.number(FacturasT::subtotal) + doc.number(FacturasT::tax), kAmountPattern));
    // Slot 45 is the subtotal plus tax, without the service: a subtotal of 100.00, tax of 16.00
    // and service of 10.00 give 116.00. The sum is made on the numbers, before editing.
    return table;
}

}  // namespace forms::common
