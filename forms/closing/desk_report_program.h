// What every form-only report of a desk shares: the desk it reports comes in
// CAJA-GLOBAL-EXTERNAL, the report is built when the form opens, and the
// form then closes itself. Nothing is shown and nothing is handed back.
#pragma once

#include "platform/forms/program.h"
#include "platform/items/item.h"
#include "platform/items/registry.h"
#include "records/items/closing.h"

namespace forms::closing {

template <class Bind>
class DeskReportProgram : public platform::forms::FormProgram<Bind> {
protected:
    void bindSharedItems(platform::forms::Context& context) override {
        cajaGlobalExternal_ = context.service<platform::items::Registry>().bind(records::items::kCajaGlobalExternal);
    }
    platform::items::Item cajaGlobalExternal_;
};

}  // namespace forms::closing
