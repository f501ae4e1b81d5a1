// The date-box exchange with the calendar; see date_box.h.
#include "forms/common/date_box.h"

#include "formdefs/bind/programs.h"
#include "platform/forms/context.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/values/date.h"
#include "records/items/reports.h"
#include "records/items/startup.h"

namespace forms::common {

// By position, "15/03/2024" becomes "20240315".
std::string boxDate(std::string_view boxText) { return platform::values::displayToDate(boxText); }

std::string editedDate(std::string_view yyyymmdd) { return platform::values::dateToDisplay(yyyymmdd); }

bool zeroDay(std::string_view yyyymmdd) { return platform::values::isZeroDay(yyyymmdd); }

// The calendar takes no argument and returns no date here: both directions go through the one
// registry item, so it must be set before the form opens and read only after openForm returns.
void pickDate(platform::forms::Form& form, platform::forms::Control& box) {
    auto fechaLectura = form.runtime().context().service<platform::items::Registry>().bind(
        records::items::kFechaLectura);
    fechaLectura.set(boxDate(box.text()));
    platform::forms::openForm(form, formdefs::programs::FRMFECHA);
    const std::string date(fechaLectura.view());
    // An untouched blank box went in with " 0" as its day, so it comes back empty rather than as "
    // 0"-style parts; "20240315" comes back as "15/03/2024".
    box.setText(zeroDay(date) ? std::string() : editedDate(date));
}

std::string workingDateText(platform::forms::Context& context) {
    const auto fechaSistema = context.service<platform::items::Registry>().bind(records::items::kFechaSistema);
    return editedDate(fechaSistema.view());
}

}  // namespace forms::common
