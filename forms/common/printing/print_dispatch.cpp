// The model-to-form table; see print_dispatch.h.
#include "forms/common/printing/print_dispatch.h"

#include <array>

#include "formdefs/bind/programs.h"
#include "platform/text/ascii.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"

namespace forms::common {

namespace {

namespace items = records::items;
using formdefs::programs;

// One row of a model table. The tables are constexpr, so the names they view have static storage
// and a form name returned from a row stays valid for the whole run.
struct FiscalModel {
    std::string_view model;
    std::string_view form;
};

// In the order the rows are tried; "THHKA" and "TFHKA", the two spellings of
// one Bixolon model, last, as their row always was.
constexpr std::array kFiscalModels{
    FiscalModel{"BIXOLON 270", programs::FRMIMPRIMIRBIXOLON.text()},
    FiscalModel{"BIXOLON 350", programs::FRMIMPRIMIRBIXOLON.text()},
    FiscalModel{"DT 230", programs::FRMIMPRIMIRDT230.text()},
    FiscalModel{"PP9", programs::FRMIMPRIMIRPP9.text()},
    FiscalModel{"BMC", programs::FRMIMPRIMIRBMC.text()},
    FiscalModel{"EPSON", programs::FRMIMPRIMIREPSON.text()},
    FiscalModel{"BEMATECH", programs::FRMIMPRIMIRBEMATECH.text()},
    FiscalModel{"THHKA", programs::FRMIMPRIMIRBIXOLON.text()},
    FiscalModel{"TFHKA", programs::FRMIMPRIMIRBIXOLON.text()},
};

// Tested ahead of the fiscal rows and compared as a model is, so it too must fill the field up to
// trailing blanks.
constexpr std::string_view kNoPrinter = "<NINGUNA>";

std::string_view documentForm(bool designedLayout) {
    return designedLayout ? programs::FRMIMPRIMIRDISENADOR.text() : programs::FRMIMPRIMIRDOCUMENTO.text();
}

// The credit note's own rows, in the order they are tried.
constexpr std::array kCreditNoteModels{
    FiscalModel{"BIXOLON 270", programs::FRMIMPRIMIRBIXOLON.text()},
    FiscalModel{"BIXOLON 350", programs::FRMIMPRIMIRBIXOLON.text()},
    FiscalModel{"DT 230", programs::FRMIMPRIMIRDT230.text()},
    FiscalModel{"PP9", programs::FRMIMPRIMIRPP9.text()},
    FiscalModel{"BMC", programs::FRMIMPRIMIRBMC.text()},
    FiscalModel{"EPSON", programs::FRMIMPRIMIREPSON.text()},
    FiscalModel{"BEMATECH", programs::FRMIMPRIMIRBEMATECH.text()},
    FiscalModel{"TFHKA", programs::FRMIMPRIMIRDT230.text()},
};

}  // namespace

// Uses its own table because "TFHKA" leads to another form here than in kFiscalModels. A new
// fiscal model has to be added to each table it should apply to.
std::optional<std::string_view> creditNoteFormFor(std::string_view model) {
    for (const FiscalModel& row : kCreditNoteModels)
        if (isModel(model, row.model)) return row.form;
    return std::nullopt;
}

std::optional<PrintForm> reprintFormFor(std::string_view model, bool noSaleTable, bool designedLayout, bool history) {
    // This must come before printFormFor, whose table has a "TFHKA" row and would accept the
    // model. On a no-sale table the model does not matter, so the refusal is left out there.
    if (!noSaleTable && isModel(model, "TFHKA")) return std::nullopt;
    // Only the presence of a row counts; its form, item and value are discarded. A "BMC" desk, for
    // example, passes through its fiscal row but gets TIPO-FACTURA and a non-fiscal form below.
    const auto row = printFormFor(model, noSaleTable, designedLayout);
    if (!row) return std::nullopt;
    // The designed layout is tested first, so it also wins for a document of a closed desk.
    const std::string_view form = designedLayout ? programs::FRMIMPRIMIRDISENADOR.text()
                                  : history      ? programs::FRMIMPRIMIRDOCUMENTOH.text()
                                                 : programs::FRMIMPRIMIRDOCUMENTO.text();
    return PrintForm{form, items::kTipoFactura, noSaleTable ? items::kNoSaleDocument : items::kDeskDocument};
}

bool isStatusCheckedModel(std::string_view model) {
    return isModel(model, "BIXOLON 270") || isModel(model, "BIXOLON 350");
}

// starts_with also proves that the model is at least as long as the text, so substr cannot throw.
// "BMC" followed by blanks matches, while "BMC2" does not, because the rest is not blank.
bool isModel(std::string_view model, std::string_view text) {
    return model.starts_with(text) && platform::text::isBlank(model.substr(text.size()));
}

std::optional<PrintForm> printFormFor(std::string_view model, bool noSaleTable, bool designedLayout) {
    // The no-sale table is decided before the model is looked at, so such a document gets a form
    // even with an unknown model.
    if (noSaleTable) return PrintForm{documentForm(designedLayout), items::kTipoFactura, items::kNoSaleDocument};
    if (isModel(model, kNoPrinter))
        return PrintForm{documentForm(designedLayout), items::kTipoFactura, items::kDeskDocument};
    for (const FiscalModel& row : kFiscalModels)
        if (isModel(model, row.model)) return PrintForm{row.form, items::kTipoFiscal, items::kFiscalInvoice};
    return std::nullopt;
}

}  // namespace forms::common
