// The date-box exchange with the calendar; see date_box.h.
#include "forms/common/date_box.h"

#include "platform/forms/context.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/items/reports.h"
#include "records/items/startup.h"

namespace forms::common {

namespace {

constexpr std::string_view kCalendarForm = "FRMFECHA";

// An unsigned move's last character: its low four bits with the digit zone.
char lastDigit(char c) { return static_cast<char>(0x30 | (static_cast<unsigned char>(c) & 0x0F)); }

// `part` with its last character made a digit.
std::string unsignedPart(std::string_view part) {
    std::string out(part);
    out.back() = lastDigit(out.back());
    return out;
}

}  // namespace

std::string boxDate(std::string_view boxText) {
    const std::string text = platform::text::fit(boxText, 10);
    return unsignedPart(text.substr(6, 4)) + unsignedPart(text.substr(3, 2)) + unsignedPart(text.substr(0, 2));
}

std::string editedDate(std::string_view yyyymmdd) {
    const std::string date = platform::text::fit(yyyymmdd, 8);
    return unsignedPart(date.substr(6, 2)) + "/" + unsignedPart(date.substr(4, 2)) + "/" +
           unsignedPart(date.substr(0, 4));
}

bool zeroDay(std::string_view yyyymmdd) {
    const std::string date = platform::text::fit(yyyymmdd, 8);
    return (static_cast<unsigned char>(date[6]) & 0x0F) == 0 && (static_cast<unsigned char>(date[7]) & 0x0F) == 0;
}

void pickDate(platform::forms::Form& form, platform::forms::Control& box) {
    auto fechaLectura = form.runtime().context().service<platform::items::Registry>().bind(
        records::items::kFechaLectura);
    fechaLectura.set(boxDate(box.text()));
    form.openForm(kCalendarForm);
    const std::string date(fechaLectura.view());
    box.setText(zeroDay(date) ? std::string() : editedDate(date));
}

std::string workingDateText(platform::forms::Context& context) {
    const auto fechaSistema = context.service<platform::items::Registry>().bind(records::items::kFechaSistema);
    return editedDate(fechaSistema.view());
}

}  // namespace forms::common
