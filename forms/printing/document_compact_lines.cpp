// Compact document lines (kind "N"): each entry one 46-character text in the
// first field of its block: "n x Bs price" for a quantity above 1, the
// description with the amount in bolivars ("(E)" when exempt), and at the end
// the service charge.
#include "forms/common/printing/print_bolivares.h"
#include "forms/common/printing/print_reads.h"
#include "forms/printing/document_values.h"

namespace forms::printing {

using platform::values::Decimal;
using records::ConstRecordRef;
using records::FacturasR;
using records::FacturasT;

namespace {

constexpr std::size_t kDescription = 30;

// "q x Bs price" from position 1 (quantity below 10) or "qq x Bs price";
// blanks from 100 on. Decimals of the quantity are not shown; a price of
// 1 000 000,00 or more writes no price text. Negative values print their magnitude.
std::string quantityEntry(Decimal quantity, Decimal unitPrice) {
    std::string entry(common::kSummaryLine, ' ');
    const auto whole = platform::values::wholePart(platform::values::abs(quantity));
    if (whole >= 100) return entry;
    std::string text = std::to_string(whole) + " x Bs ";
    const auto cents = platform::values::rescale(platform::values::abs(unitPrice), 2).units;
    if (cents < 100'000'000) {
        const auto decimals = static_cast<int>(cents % 100);
        text += std::to_string(static_cast<long long>(cents / 100)) + "," + static_cast<char>('0' + decimals / 10) +
                static_cast<char>('0' + decimals % 10);
    }
    entry.replace(0, text.size(), text);
    return entry;
}

}  // namespace

std::optional<int> fillCompactLines(const platform::data::DataContext& data, const DocumentFacts& facts,
                                    common::ValueTable& values) {
    int items = 0;
    int base = common::kFirstItemField;
    const bool read = common::forEachDocumentLine(
        data, facts.header.code(FacturasT::documentId), [&](const ConstRecordRef<FacturasR>& line) {
            const Decimal unitPrice = line.number(FacturasR::unitPrice);
            if (platform::values::isZero(unitPrice)) return;
            ++items;
            const Decimal quantity = line.number(FacturasR::quantity);
            if (quantity > Decimal{1, 0}) {
                values.set(base + 1, quantityEntry(quantity, unitPrice));
                ++items;
                base += common::kItemFields;
            }
            std::string entry(common::kSummaryLine, ' ');
            entry.replace(0, kDescription, line.text(FacturasR::description).substr(0, kDescription));
            for (char& c : entry)
                if (static_cast<unsigned char>(c) < 32) c = ' ';
            if (platform::values::isZero(line.number(FacturasR::taxRate))) entry.replace(31, 3, "(E)");
            common::EDITARBOLIVARES(line.number(FacturasR::lineAmount), entry);
            values.setLiteral(base + 1, entry);
            base += common::kItemFields;
        });
    if (!read) return std::nullopt;

    const Decimal service = facts.header.number(FacturasT::service);
    if (service > Decimal{0, 0}) {
        std::string entry = "SERVICIO (E)";
        entry.resize(common::kSummaryLine, ' ');
        common::EDITARBOLIVARES(service, entry);
        values.set(base + 1, entry);
        ++items;
    }
    return items;
}

}  // namespace forms::printing
