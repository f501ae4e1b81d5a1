/*
 * Turns the calendar control's state into the text of one shared registry item. The item is bound
 * through bindSharedItems, and Calendario_Click is the only handler that writes it. The control
 * itself holds the current date: the month buttons reload both counters from it at each press, so
 * nothing is carried from one press to the next.
 */
#include "forms/reports/frmFecha.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "forms/common/report_dialog.h"
#include "platform/forms/program_list.h"
#include "platform/items/registry.h"
#include "records/items/reports.h"

namespace forms::reports {

void FrmFecha::bindSharedItems(platform::forms::Context& context) {
    fechaLectura_ = context.service<platform::items::Registry>().bind(records::items::kFechaLectura);
}

// The day shown is the day picked, whatever part of the calendar was hit.
void FrmFecha::Calendario_Click() {
    auto& calendar = ctl(Calendario);
    // Each part as its absolute value, its high digits beyond the field dropped.
    char date[16];
    // The fixed widths always give eight digits: year 2024, month 3, day 7 become "20240307". The
    // remainders keep a part from growing past its width and shifting the ones after it.
    std::snprintf(date, sizeof date, "%04d%02d%02d", std::abs(calendar.year()) % 10000,
                  std::abs(calendar.month()) % 100, std::abs(calendar.day()) % 100);
    fechaLectura_.set(std::string_view(date, 8));
    closeForm();
}

// The year is set only when the month wraps, and before the month.
void FrmFecha::cmMesAnterior_Click() {
    auto& calendar = ctl(Calendario);
    // From January, 1 - 1 = 0 is below 1, so the year goes down by one and the month becomes 12.
    mesCalendario_ = calendar.month() - 1;
    anoCalendario_ = calendar.year();
    if (mesCalendario_ < 1) {
        calendar.setYear(--anoCalendario_);
        mesCalendario_ = 12;
    }
    calendar.setMonth(mesCalendario_);
    // The press left the focus on the button; this hands it back to the calendar.
    calendar.setFocus();
}

void FrmFecha::cmMesSiguiente_Click() {
    auto& calendar = ctl(Calendario);
    // December gives 13, which becomes month 1 of the next year; November gives 12 and leaves the
    // year alone.
    mesCalendario_ = calendar.month() + 1;
    anoCalendario_ = calendar.year();
    if (mesCalendario_ > 12) {
        calendar.setYear(++anoCalendario_);
        mesCalendario_ = 1;
    }
    calendar.setMonth(mesCalendario_);
    calendar.setFocus();
}

void FrmFecha::btnSalir_Click() { closeForm(); }
void FrmFecha::btnSalir_KeyPress(platform::forms::EventArgs& e) { common::closeOnEsc(form(), e.key); }
void FrmFecha::cmMesAnterior_KeyPress(platform::forms::EventArgs& e) { common::closeOnEsc(form(), e.key); }
void FrmFecha::cmMesSiguiente_KeyPress(platform::forms::EventArgs& e) { common::closeOnEsc(form(), e.key); }

const platform::forms::EventTable<FrmFecha> FrmFecha::events = {
    {on::frmFecha_Opened, &FrmFecha::frmFecha_Opened},
    {on::Calendario_Click, &FrmFecha::Calendario_Click},
    {on::Calendario_KeyPress, &FrmFecha::Calendario_KeyPress},
    {on::cmMesAnterior_Click, &FrmFecha::cmMesAnterior_Click},
    {on::cmMesSiguiente_Click, &FrmFecha::cmMesSiguiente_Click},
    {on::btnSalir_Click, &FrmFecha::btnSalir_Click},
    {on::btnSalir_KeyPress, &FrmFecha::btnSalir_KeyPress},
    {on::cmMesAnterior_KeyPress, &FrmFecha::cmMesAnterior_KeyPress},
    {on::cmMesSiguiente_KeyPress, &FrmFecha::cmMesSiguiente_KeyPress},
};

}  // namespace forms::reports

OSTREL_FORM_PROGRAM(forms::reports::FrmFecha);
