// ostrel-test-z-station WORKDIR ACTION ...: another station of the Z
// transfer's tests, in a process of its own.
//   pay ID / void ID  -> document ID of FACTURAS-T paid ("C") or voided ("A")
//                        under its lock, as a station's payment or void does
//   z PHASE N         -> the Z of desk 01 with the number its counter holds,
//                        or the closing an earlier one recorded and did not
//                        purge; with PHASE other than "none", the process kills
//                        itself (SIGKILL) when the run reaches record N of
//                        PHASE (0: the phase's start)
//   issue STOPFILE    -> documents of desk 02 issued one after another, each
//                        in a unit of its own (its number drawn first, then
//                        its header and three lines), until STOPFILE
//                        exists; then "ISSUED REFUSED" on standard output
// Exit status 0 when done, 1 when refused or failed, 2 for a wrong call.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "forms/closing/z_transfer.h"
#include "forms/common/counters.h"
#include "forms/common/record_access.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "platform/values/clock.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/support/data_context.h"

namespace {

int mark(const platform::data::DataContext& data, const std::string& id, char status) {
    forms::common::HeldRecord<records::FacturasT> held(data, id);
    if (!held.held()) return 1;
    held.record().setText(records::FacturasT::status, std::string(1, status));
    return held.rewrite().ok() ? 0 : 1;
}

int z(const platform::data::DataContext& data, const std::string& phase, std::size_t at) {
    platform::values::FixedClock clock("20261214", "18304512");
    const forms::closing::ZTransferInput in = zfixture::nextDeskOneZ(data);
    const auto result = forms::closing::runZTransfer(data, clock, in, [&](forms::closing::ZPhase p, std::size_t n) {
        if (phase == forms::closing::phaseName(p) && n == at) std::raise(SIGKILL);
    });
    if (!result.completed) std::cerr << result.failure << "\n";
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ostrel-test-z-station WORKDIR pay|void ID | z PHASE N | issue STOPFILE\n";
        return 2;
    }
    const auto data = ostrel::testing::dataContext(argv[1], "ESTACIONZ");
    const std::string action = argv[2];
    if (action == "pay") return mark(data, argv[3], 'C');
    if (action == "void") return mark(data, argv[3], 'A');
    if (action == "issue") return issue(data, argv[3]);
    if (action == "z" && argc == 5) return z(data, argv[3], std::stoul(argv[4]));
    return 2;
}
