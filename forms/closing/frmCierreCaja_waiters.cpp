// frmCierreCaja: CONSTRUYEREPORTEPRODMESON, the waiters' product sub-report
// of the desk shown in the desk list (waiters_report.h).
#include <string>

#include "forms/closing/frmCierreCaja.h"
#include "forms/closing/waiters_report.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"
#include "records/empresas.h"

namespace forms::closing {

using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;

void FrmCierreCaja::CONSTRUYEREPORTEPRODMESON() {
    const ConstRecordRef<Empresas> company(regEmpPar_.view());
    const std::string entry = ctl(cmbCaja).selectedEntry();
    WaitersReportInput in;
    in.desk = entry.size() >= 102 ? entry.substr(100, 2) : std::string("00");
    in.singleProduct = std::string(ConstRecordRef<Cajas>(reg07Par_.view()).text(Cajas::singleProduct));
    in.companyCode = std::string(company.code(Empresas::companyCode));
    in.companyName = std::string(company.text(Empresas::companyName).substr(0, 30));
    in.taxIdLabel = std::string(company.text(Empresas::taxIdLabel));
    in.taxId = std::string(company.text(Empresas::taxId));
    in.workingDate = std::string(fechaSistema_.view());
    std::string time = "00000000";
    context().service<platform::values::Clock>().readTime(time);
    in.time = time.substr(0, 6);
    const auto& data = context().service<platform::data::DataContext>();
    writeReportFile(context().service<platform::data::StationPaths>(), kWaitersReportName,
                    waitersReportLines(data, in));
}

}  // namespace forms::closing
