// The fiscal job from the shared items; see fiscal_form.h.
#include "forms/common/fiscal/fiscal_form.h"

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "records/items/invoicing.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"

namespace forms::common {

namespace items = records::items;

void printFiscalDocument(platform::forms::Form& form, const FiscalFamily& family,
                         platform::data::IndexedFile& printers) {
    auto& registry = form.runtime().context().service<platform::items::Registry>();
    const auto view = [&](const platform::items::ItemDecl& decl) { return std::string(registry.bind(decl).view()); };
    const std::string reference = view(items::kReferencia07), kind = view(items::kTipoFiscal),
                      reg07 = view(items::kReg07Par), reg08 = view(items::kReg08Par), emp = view(items::kRegEmpPar),
                      usr = view(items::kRegUsrPar), iva = view(items::kRegIvaPar),
                      local = view(items::kConfiguracionLocal);
    const FiscalRequest request{reference, kind, reg07, reg08, emp, usr, iva, local};
    runFiscalJob(form, family, request, printers);
}

}  // namespace forms::common
