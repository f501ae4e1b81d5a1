// ostrel-test-z-station WORKDIR ACTION ...: another station of the Z
// transfer's tests, in a process of its own.
//   pay ID / void ID  -> document ID of FACTURAS-T paid ("C") or voided ("A")
//                        under its lock, as a station's payment or void does
//   paycash ID        -> pay, with its whole total received in cash (type 1)
//   spend KEY AMOUNT  -> an expense of GASTOS written (KEY: desk and number)
//   collect TIME AMOUNT -> a payment on account of desk 01 written, in cash
//   recount CASH      -> desk 01's money count saved again with CASH counted,
//                        under its lock, as the count form saves it
//   audit TIME        -> an audit record of desk 01 written (a voided line's)
//   report FILE       -> the report REPORTES\FILE shared as a report form
//                        shares it while it writes it (and let go)
//   z PHASE N         -> the Z of desk 01 with the number its counter holds,
//                        or the closing an earlier one recorded and did not
//                        purge; with PHASE other than "none", the process kills
//                        itself (SIGKILL) when the run reaches record N of
//                        PHASE (0: the phase's start)
//   issue STOPFILE    -> documents of desk 02 issued one after another, each
//                        in a unit of its own (its number drawn first, then
//                        its header and three lines), until STOPFILE
//                        exists; then "ISSUED REFUSED" on standard output
//   after READY DONE ACTION ... -> ACTION once the file READY (under
//                        WORKDIR) is there, then the file DONE made, whatever
//                        ACTION answered (a station's form waits for it)
// Exit status 0 when done, 1 when refused or failed (the refusal's words on
// standard output), 2 for a wrong call.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "forms/closing/z_transfer.h"
#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "platform/data/owner_hold.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "records/auditorias.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/data_context.h"

namespace {

int mark(const platform::data::DataContext& data, const std::string& id, char status, bool inCash = false) {
    using records::FacturasT;
    platform::operation::Scope operation;
    forms::common::HeldRecord<FacturasT> held(data, id);
    if (!held.held()) return 1;
    auto header = held.record();
    header.setText(FacturasT::status, std::string(1, status));
    if (inCash) {
        const platform::values::Decimal total = header.number(FacturasT::total);
        header.move(FacturasT::amountReceived, total);
        header.setDigit(FacturasT::paymentRow(1).type, 1);
        header.move(FacturasT::paymentRow(1).amountPaid, total);
    }
    return held.rewrite().ok() ? 0 : 1;
}

// One record more in `file`, in a unit of its own, as a station's entry writes it.
int add(const platform::data::DataContext& data, std::string_view file, const std::string& record) {
    platform::operation::Scope operation;
    platform::data::IndexedFile f(data, file);
    if (!f.open(platform::data::OpenMode::Update).ok()) return 1;
    platform::data::UnitOfWork unit(data);
    f.setRecord(record);
    return f.write().ok() && unit.commit().ok() ? 0 : 1;
}

int recount(const platform::data::DataContext& data, const std::string& cash) {
    platform::operation::Scope operation;
    platform::data::IndexedFile f(data, records::ConteoDinero::file);
    if (!f.open(platform::data::OpenMode::Update).ok()) return 1;
    f.setRecord(deskday::count("01", "0", "0", "0", "0"));
    const bool onFile = f.read(0, platform::data::LockMode::With).ok();
    platform::data::UnitOfWork unit(data);
    f.setRecord(deskday::count("01", cash.c_str(), "0", "0", "0"));
    return (onFile ? f.rewrite() : f.write()).ok() && unit.commit().ok() ? 0 : 1;
}

int act(const platform::data::DataContext& data, int argc, char** argv);

// ACTION once READY is there (a poll of the folder, for at most a minute),
// then DONE made.
int after(const platform::data::DataContext& data, const std::filesystem::path& workdir, int argc, char** argv) {
    const std::filesystem::path ready = workdir / argv[3], done = workdir / argv[4];
    for (int i = 0; i < 1200 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(ready)) return 1;
    const int status = act(data, argc - 3, argv + 3);
    std::ofstream(done) << status << "\n";
    return status;
}

int z(const platform::data::DataContext& data, const std::string& phase, std::size_t at) {
    platform::values::FixedClock clock("20261214", "18304512");
    const forms::closing::ZTransferInput in = zfixture::nextDeskOneZ(data);
    const auto result = forms::closing::runZTransfer(data, clock, in, [&](forms::closing::ZPhase p, std::size_t n) {
        if (phase == forms::closing::phaseName(p) && n == at) std::raise(SIGKILL);
    });
    if (!result.completed) std::cout << result.failure << std::endl;
    return result.completed ? 0 : 1;
}

// One document of desk 02 in one unit, as an issue writes it: the number
// drawn before anything else is written.
bool issueOne(const platform::data::DataContext& data, platform::data::IndexedFile& headers,
              platform::data::IndexedFile& lines) {
    platform::operation::Scope operation;
    platform::data::UnitOfWork unit(data);
    const auto drawn = forms::common::drawCounter(data, forms::common::CounterKind::Document, 2);
    if (!drawn.drawn()) return false;
    const std::string id = "02" + drawn.number;
    headers.setRecord(zfixture::header(id.c_str(), 'C'));
    if (!headers.write().ok()) return false;
    for (int n = 1; n <= 3; ++n) {
        lines.setRecord(zfixture::line(id.c_str(), n));
        if (!lines.write().ok()) return false;
    }
    return unit.commit().ok();
}

int issue(const platform::data::DataContext& data, const std::filesystem::path& stop) {
    platform::data::IndexedFile headers(data, records::FacturasT::file), lines(data, records::FacturasR::file);
    if (!headers.open(platform::data::OpenMode::Update).ok() || !lines.open(platform::data::OpenMode::Update).ok())
        return 1;
    int issued = 0, refused = 0;
    while (!std::filesystem::exists(stop)) {
        (issueOne(data, headers, lines) ? issued : refused) += 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::cout << issued << ' ' << refused << std::endl;
    return 0;
}

// argv[1] the folder, argv[2] the action, its arguments after it.
int act(const platform::data::DataContext& data, int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string action = argv[2];
    if (action == "pay") return mark(data, argv[3], 'C');
    if (action == "paycash") return mark(data, argv[3], 'C', true);
    if (action == "void") return mark(data, argv[3], 'A');
    if (action == "spend" && argc == 5) return add(data, records::Gastos::file, deskday::expense(argv[3], argv[4]));
    if (action == "collect" && argc == 5)
        return add(data, records::CuentasPorCobrar::file,
                   deskday::movement(
                       {.time = argv[3], .desk = "01", .closing = "00000000", .amount = argv[4], .rows = {{1, argv[4]}}}));
    if (action == "recount") return recount(data, argv[3]);
    if (action == "report") {
        const std::string path = "REPORTES\\" + std::string(argv[3]);
        if (platform::data::OwnerShare::take(data, forms::common::paperOwner(path))) return 0;
        std::cout << forms::common::paperHeldMessage(path) << std::endl;
        return 1;
    }
    if (action == "audit") return add(data, records::Auditorias::file, zfixture::audit(' ', "01", argv[3]));
    if (action == "issue") return issue(data, argv[3]);
    if (action == "z" && argc == 5) return z(data, argv[3], std::stoul(argv[4]));
    if (action == "after" && argc >= 7) return after(data, argv[1], argc, argv);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ostrel-test-z-station WORKDIR pay|paycash|void ID | spend KEY AMOUNT | collect TIME AMOUNT"
                     " | recount CASH | audit TIME | report FILE | z PHASE N | issue STOPFILE"
                     " | after READY DONE ACTION ...\n";
        return 2;
    }
    // A refusal that ends the action (a record or the desk held by the Z of
    // another station) is said on standard output, as the station's box says it.
    try {
        return act(ostrel::testing::dataContext(argv[1], "ESTACIONZ"), argc, argv);
    } catch (const platform::operation::Stopped& stopped) {
        std::cout << stopped.what() << std::endl;
        return 1;
    }
}
