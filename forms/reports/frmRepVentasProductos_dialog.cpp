// The dialog's events: origin and order choice, the bounds' look-ups, the
// closing look-up, the date buttons, the desk box losing the focus and the
// keys.
#include "forms/common/date_box.h"
#include "forms/common/reports/report_dialog.h"
#include "forms/reports/frmRepVentasProductos.h"
#include "platform/forms/keys.h"
#include "platform/values/decimal.h"

namespace forms::reports {

using platform::forms::EventArgs;
using platform::values::Decimal;

namespace {

// Outside look-ups, opened by name.
constexpr std::string_view kGroupLookUp = "FRMCONSULTAGRUPOS";
constexpr std::string_view kClosingLookUp = "FRMCONSULTACIERRES";

}  // namespace

void FrmRepVentasProductos::optOrigenReporte_Click(EventArgs& e) {
    if (e.index < 1 || e.index > 3) return;
    const bool closings = e.index == 2;
    const bool dates = e.index == 3;
    for (const auto name : {lblCierreDesde, txtCierreDesde, btnConsultarCierreDesde, lblCierreHasta, txtCierreHasta,
                            btnConsultarCierreHasta})
        ctl(name).setVisible(closings);
    for (const auto name : {lblFechaDesde, txtFechaDesde, btnFechaDesde, lblFechaHasta, txtFechaHasta, btnFechaHasta,
                            lblHoraDesde, txtHoraDesde, lblHoraHasta, txtHoraHasta})
        ctl(name).setVisible(dates);
    if (dates) {
        // Every click on "Histórico x Fecha" puts the whole day back.
        ctl(txtHoraDesde).setNumber(Decimal{1, 0});
        ctl(txtHoraHasta).setNumber(Decimal{2359, 0});
    }
}

void FrmRepVentasProductos::optOrigenReporte_GotFocus() {
    origin_ = static_cast<SalesOrigin>(common::selectedOption(form(), optOrigenReporte.text(), 3));
}

void FrmRepVentasProductos::optOrdenamiento_Click() {
    ctl(txtDesde).setText("");
    ctl(txtHasta).setText("");
}

void FrmRepVentasProductos::optOrdenamiento_GotFocus() {
    order_ = static_cast<ProductOrder>(common::selectedOption(form(), optOrdenamiento.text(), 3));
}

// Whether or not the desk changed, the bounds and the closings start again.
void FrmRepVentasProductos::cmbCaja_LostFocus() {
    ctl(txtDesde).setText("");
    ctl(txtHasta).setText("");
    ctl(txtCierreDesde).setNumber(Decimal{0, 0});
    ctl(txtCierreHasta).setNumber(Decimal{0, 0});
}

void FrmRepVentasProductos::lookUpBound(platform::forms::ControlName bound) {
    // The item is taken as the look-up leaves it: blanks empty the bound.
    if (order_ == ProductOrder::Group) {
        form().openForm(kGroupLookUp);
        ctl(bound).setText(grupoTraido_.view());
    } else {
        openForm(programs::FRMCONSULTAPRODUCTOS);
        ctl(bound).setText(productoTraido_.view());
    }
    ctl(bound).setFocus();
}

void FrmRepVentasProductos::btnConsultarDesde_Click() { lookUpBound(txtDesde); }
void FrmRepVentasProductos::btnConsultarHasta_Click() { lookUpBound(txtHasta); }

// The closing look-up only shows the closings: the numbers are typed.
void FrmRepVentasProductos::btnConsultarCierreDesde_Click() { form().openForm(kClosingLookUp); }
void FrmRepVentasProductos::btnConsultarCierreHasta_Click() { form().openForm(kClosingLookUp); }

void FrmRepVentasProductos::btnFechaDesde_Click() { common::pickDate(form(), ctl(txtFechaDesde)); }
void FrmRepVentasProductos::btnFechaHasta_Click() { common::pickDate(form(), ctl(txtFechaHasta)); }

void FrmRepVentasProductos::moveOnEnter(EventArgs& e, platform::forms::ControlName next) {
    if (e.key == platform::forms::kKeyEnter) ctl(next).setFocus();
    else common::closeOnEsc(form(), e.key);
}

void FrmRepVentasProductos::cmbCaja_KeyPress(EventArgs& e) {
    if (e.key == platform::forms::kKeyEnter) ctl(optOrigenReporte, 1).setFocus();
    else common::closeOnEsc(form(), e.key);
}
void FrmRepVentasProductos::txtCierreDesde_KeyPress(EventArgs& e) { moveOnEnter(e, txtCierreHasta); }
void FrmRepVentasProductos::txtFechaDesde_KeyPress(EventArgs& e) { moveOnEnter(e, txtFechaHasta); }
void FrmRepVentasProductos::txtDesde_KeyPress(EventArgs& e) { moveOnEnter(e, txtHasta); }
void FrmRepVentasProductos::txtHasta_KeyPress(EventArgs& e) { moveOnEnter(e, cmbImpresora); }
void FrmRepVentasProductos::anyControl_KeyPress(EventArgs& e) { common::closeOnEsc(form(), e.key); }

}  // namespace forms::reports
