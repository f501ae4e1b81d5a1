/*
 * Picks the print form by testing the table's switch, then the no-printer text, then the list of
 * fiscal models; the first match decides.
 */
#include "forms/payment/print_dispatch.h"

#include <array>
#include <utility>

#include "platform/text/fit.h"

namespace forms::payment {

namespace {
constexpr std::string_view kNoModel = "<NINGUNA>";
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFiscalModels{{
    {"BIXOLON 270", "frmImprimirBixolon"},
    {"BIXOLON 350", "frmImprimirBixolon"},
    {"THHKA", "frmImprimirBixolon"},
    {"DT 230", "frmImprimirDT230"},
    {"PP9", "frmImprimirPP9"},
    {"BMC", "frmImprimirBmc"},
    {"EPSON", "frmImprimirEpson"},
    {"BEMATECH", "frmImprimirBematech"},
}};
constexpr std::size_t kModelWidth = 20;

// Both texts are brought to the field's full width, so a short "PP9" equals the padded field,
// while a longer model that merely begins with it does not match.
bool sameModel(std::string_view field, std::string_view model) {
    return platform::text::fit(field, kModelWidth) == platform::text::fit(model, kModelWidth);
}
}  // namespace

// The designed layout matters only for the two non-fiscal outcomes; a fiscal driver is chosen
// without it.
std::optional<PrintChoice> printChoice(std::string_view model, bool nonFiscalTable, bool designedLayout) {
    const std::string_view documentForm = designedLayout ? "frmImprimirDisenador" : "frmImprimirDocumento";
    if (nonFiscalTable) return PrintChoice{documentForm, false, 'P'};
    if (sameModel(model, kNoModel)) return PrintChoice{documentForm, false, '1'};
    for (const auto& [text, form] : kFiscalModels)
        if (sameModel(model, text)) return PrintChoice{form, true, '1'};
    return std::nullopt;
}

}  // namespace forms::payment
