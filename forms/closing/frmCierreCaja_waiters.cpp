// frmCierreCaja: CONSTRUYEREPORTEPRODMESON, the waiters' product sub-report
// of the desk shown in the desk list (waiters_report.h).
#include <string>

#include "forms/closing/frmCierreCaja.h"
#include "forms/closing/waiters_report.h"
#include "platform/data/data_context.h"

namespace forms::closing {

using records::Cajas;
using records::ConstRecordRef;

void FrmCierreCaja::CONSTRUYEREPORTEPRODMESON() {
    const std::string entry = ctl(cmbCaja).selectedEntry();
    const std::string desk = entry.size() >= 102 ? entry.substr(100, 2) : std::string("00");
    writeWaitersReport(context().service<platform::data::StationPaths>(),
                       context().service<platform::data::DataContext>(), common::reportHeading(context()), desk,
                       ConstRecordRef<Cajas>(reg07Par_.view()).text(Cajas::singleProduct));
}

}  // namespace forms::closing
