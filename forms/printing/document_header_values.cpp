// Header values of the printed document: fields 001-049 and 082, from the
// document header, its reference, the user, the company and the names of the
// document's table and waiter. The masters' texts stay open to the renderer's
// rescan (an installation may put heading markers in its company texts).
#include "forms/common/lookup.h"
#include "forms/common/print_conversions.h"
#include "forms/common/print_patterns.h"
#include "forms/common/print_reads.h"
#include "forms/printing/document_values.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/usuarios.h"

namespace forms::printing {

using common::edited;
using common::kAmountPattern;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Empresas;
using records::FacturasT;

namespace {

constexpr std::size_t kPrintedCompanyText = 50;

std::string_view first(std::string_view text, std::size_t n) { return text.substr(0, std::min(n, text.size())); }

}  // namespace

int fillHeaderValues(const platform::data::DataContext& data, const DocumentFacts& facts, common::ValueTable& values) {
    const auto& doc = facts.header;
    const ConstRecordRef<Empresas> company(facts.regEmpPar);
    const ConstRecordRef<records::Usuarios> user(facts.regUsrPar);
    const std::string_view ref = facts.reference;

    values.set(1, user.text(records::Usuarios::userName));
    values.set(2, common::printedDate(doc.text(FacturasT::dateAndId).substr(0, 8)));
    values.set(3, company.code(Empresas::companyCode));
    values.set(4, first(company.text(Empresas::companyName), kPrintedCompanyText));
    values.set(5, doc.text(FacturasT::tableCode));
    const auto table = common::LEERMESA(data, doc.text(FacturasT::tableCode));
    values.set(6, table.record.text(records::Mesas::tableName));
    values.set(7, doc.code(FacturasT::waiterCode));
    const auto waiter = common::LEERMESONERO(data, common::plainLastDigit(doc.code(FacturasT::waiterCode)));
    values.set(8, waiter.record.text(records::Mesoneros::waiterName));
    values.set(9, ref.substr(0, 2));
    values.set(10, ref.substr(2, 8));
    values.set(11, std::string(ref.substr(0, 2)) + "-" + std::string(ref.substr(2, 8)));
    values.set(12, edited(platform::values::Decimal{std::stoll(std::string(ref.substr(2, 8))), 0},
                          common::kNumberPattern));
    values.set(30, edited(doc.number(FacturasT::servicePercentage), common::kWholePattern));
    values.set(19, edited(doc.number(FacturasT::discountPercentage), kAmountPattern));
    values.set(20, edited(doc.number(FacturasT::surchargePercentage), kAmountPattern));
    values.set(31, edited(doc.number(FacturasT::subtotal), kAmountPattern));
    values.set(32, edited(doc.number(FacturasT::serviceAmount), kAmountPattern));
    const Decimal total = doc.number(FacturasT::total);
    values.set(33, edited(total, kAmountPattern));
    const Decimal addend = company.number(Empresas::equivalentAdjustment);
    const Decimal inReference =
        company.digit(Empresas::referenceEquivalentShown) == 1
            ? platform::values::abs(common::totalInReference(total, company.number(Empresas::referenceValue), addend))
            : Decimal{0, 2};
    values.set(82, edited(inReference, kAmountPattern));
    values.set(34, "");
    values.set(35, common::printedTime(doc.text(FacturasT::documentTime)));
    values.set(36, first(company.text(Empresas::companyName), kPrintedCompanyText));
    values.set(38, first(company.text(Empresas::headingLine2), kPrintedCompanyText));
    values.set(41, first(company.text(Empresas::headingLine3), kPrintedCompanyText));
    values.set(42, company.text(Empresas::taxId));
    values.set(43, edited(doc.number(FacturasT::taxAmount), kAmountPattern));
    values.set(44, ref.substr(8, 2));
    values.set(45, edited(doc.number(FacturasT::subtotal) + doc.number(FacturasT::taxAmount), kAmountPattern));
    values.set(47, edited(doc.number(FacturasT::taxRate), kAmountPattern));
    values.set(48, ref.substr(8, 2));
    const Decimal factor1 = doc.number(FacturasT::currency1Factor);
    values.set(49, edited(common::totalInCurrency1(total, factor1, addend), kAmountPattern));
    values.set(13, edited(common::totalInCurrency2(total, factor1, doc.number(FacturasT::currency2Factor)),
                          kAmountPattern));
    return static_cast<int>(platform::values::wholePart(table.record.number(records::Mesas::documentCopies)));
}

}  // namespace forms::printing
