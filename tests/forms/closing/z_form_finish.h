// A Z stopped after its closing record and finished by the next one, both
// driven through the closing form over a small day of desk 01 (the finishing
// tests: z_finishing_test.cpp, z_earlier_version_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/cajas.h"
#include "records/cierres.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/station_actions.h"
#include "tests/support/station_fixture.h"

namespace zform {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

inline constexpr const char* kOpen =
    "clock 20261214 18304512\nexpect-form frmCierreCaja\npick cmbCaja CAJA PRINCIPAL\n";
inline constexpr const char* kPrinterZ =
    "expect-message Está Seguro de realizar el CORTE Z de la Impresora?\nanswer no\n";
inline constexpr const char* kFinishing =
    "El cierre 00000041 de la caja 01 quedó sin terminar: se termina ahora, sin imprimir de nuevo su reporte.";
inline constexpr const char* kDone = "Ventas Borradas y Caja Inicializada con Exito!";
inline constexpr const char* kPrinterQuestion = "Está Seguro de realizar el CORTE Z de la Impresora?";
// The stopped Z's box: another station held a line of 0100000001 while it deleted.
inline constexpr const char* kStoppedAfterTheClosing =
    "Cierre 00000041 grabado; no se pudo seguir: Problemas al grabar FACTURAS-R: registro 0100000001001 "
    "bloqueado por otra estación (99)!";

// Desk 01's day: documents 1, 2, 3 and 5 of deskday's (paid 126.00, paid
// 252.00, annulled, sent to receivables), all taken by its Z, with lines for
// two of them, no open order; with `withoutHistory`, the station's desk
// deletes without history copies.
inline void loadDay(StationFixture& station, bool withoutHistory) {
    deskday::load(station, "CORTE Z");
    const auto day = deskday::documents();
    station.load(records::FacturasT::file, {day[0], day[1], day[2], day[4], day[6]});
    station.load(records::FacturasR::file, {zfixture::line("0100000001", 1), zfixture::line("0100000001", 2),
                                            zfixture::line("0100000002", 1), zfixture::line("0200000001", 1)});
    station.load(records::PedidosT::file, {});
    records::Record<records::Cajas> desk(station.item(records::items::kReg07Par).view());
    desk.setDigit(records::Cajas::closingDocumentScan, withoutHistory ? 1 : 0);
    station.item(records::items::kReg07Par).set(desk.bytes());
}

inline StationRun closingForm(StationFixture& station, const std::string& script) {
    return station.run(std::string(kOpen) + script, "frmCierreCaja");
}

// The Z of the day, stopped after its closing record: another station
// holds the first line of document 0100000001, which the Z does not take
// for itself, while it deletes. Closing 00000041 stays marked.
inline void stopAfterTheClosing(StationFixture& station) {
    {
        ostrel::testing::StationActions other(station.workdir().path(), "ESTACIONB");
        ASSERT_EQ(other.lock("FACTURAS-R", "0100000001001"), "00");
        const StationRun stopped = closingForm(
            station, "click btnAceptar\nexpect-message Está Seguro de Imprimir el CORTE Z del Sistema?\n"
                     "answer yes\nexpect-message Desea Borrar Ventas e Inicializar la Caja?\nanswer yes\n"
                     "expect-message " +
                         std::string(kStoppedAfterTheClosing) + "\nanswer ok\nclick btnSalir\n");
        ASSERT_EQ(stopped.exitStatus, 0) << stopped.transcript << stopped.diagnostics;
    }
    ASSERT_EQ((*station.find("CIERRES", "012026121400000041"))[0], records::Cierres::purgePending);
}

// The finishing Z: the boxes it shows, each answered.
inline StationRun runFinishingZ(StationFixture& station, const std::vector<std::string>& notices) {
    std::string script = "click btnAceptar\nexpect-message " + std::string(kFinishing) + "\nanswer ok\n";
    for (const std::string& notice : notices) script += "expect-message " + notice + "\nanswer ok\n";
    script += "expect-message " + std::string(kDone) + "\nanswer ok\n" + kPrinterZ;
    return closingForm(station, script);
}

// Desk 01's documents left in the working files, by id.
inline std::vector<std::string> deskOneDocuments(const StationFixture& station) {
    std::vector<std::string> ids;
    for (const std::string& r : zfixture::all(station.data(), "FACTURAS-T"))
        if (r.substr(1, 2) == "01") ids.push_back(r.substr(1, 10));
    return ids;
}

}  // namespace zform
