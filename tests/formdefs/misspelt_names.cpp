// Compiled, never linked, by misspelt_names.cmake: as it stands it must
// compile; with one of the WRONG_ macros defined it names something the
// definitions lack (or names it by a string) and must not.
#include "formdefs/bind/frmAcceso.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace {

using platform::forms::EventTable;
using platform::forms::FormProgram;

class Probe : public FormProgram<formdefs::bind::frmAcceso> {
public:
    static const EventTable<Probe> events;

    void frmAcceso_Opened() {
#if defined(WRONG_CONTROL)
        ctl(txtClav).setFocus();
#elif defined(WRONG_ARRAY_WITHOUT_INDEX)
        ctl(btnAcceso).setFocus();
#elif defined(WRONG_SINGLE_WITH_INDEX)
        ctl(txtClave, 1).setFocus();
#elif defined(WRONG_CONTROL_BY_STRING)
        ctl("txtClave").setFocus();
#elif defined(WRONG_FORM)
        openForm(programs::FRMPEDIDO);
#elif defined(WRONG_FORM_BY_STRING)
        openForm("FRMPEDIDOS");
#else
        ctl(txtClave).setFocus();
        ctl(btnAcceso, btnAcceso.size).setCaption("0");
        openForm(programs::FRMPEDIDOS);
#endif
    }
    void txtClave_KeyPress(platform::forms::EventArgs&) {}
};

// A rule handed the form names its controls the same way.
[[maybe_unused]] void rule(platform::forms::Form& form) {
#if defined(WRONG_CONTROL_IN_RULE)
    platform::forms::control(form, formdefs::bind::frmAcceso::txtClav).setFocus();
#else
    platform::forms::control(form, formdefs::bind::frmAcceso::txtClave).setFocus();
#endif
}

const EventTable<Probe> Probe::events = {
#if defined(WRONG_EVENT_OBJECT)
    {on::frmAceso_Opened, &Probe::frmAcceso_Opened},
#elif defined(WRONG_EVENT_FOR_KIND)
    {on::CmStatic5_KeyPress, &Probe::txtClave_KeyPress},
#elif defined(WRONG_EVENT_BY_STRING)
    {"frmAcceso", platform::forms::Ev::Opened, &Probe::frmAcceso_Opened},
#else
    {on::frmAcceso_Opened, &Probe::frmAcceso_Opened},
    {on::txtClave_KeyPress, &Probe::txtClave_KeyPress},
#endif
};

}  // namespace
