// ostrel-test-z-station WORKDIR ACTION ...: another station of the Z
// transfer's tests, in a process of its own.
//   pay ID / void ID  -> document ID of FACTURAS-T paid ("C") or voided ("A")
//                        under its lock, as a station's payment or void does
//   z PHASE N         -> the Z of desk 01 with the number its counter holds,
//                        or the closing an earlier one recorded and did not
//                        purge; with PHASE other than "none", the process kills
//                        itself (SIGKILL) when the run reaches record N of
//                        PHASE (0: the phase's start)
// Exit status 0 when done, 1 when refused or failed, 2 for a wrong call.
#include <csignal>
#include <iostream>
#include <string>

#include "forms/closing/z_transfer.h"
#include "forms/common/record_access.h"
#include "platform/values/clock.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ostrel-test-z-station WORKDIR pay|void ID | z PHASE N\n";
        return 2;
    }
    const auto data = ostrel::testing::dataContext(argv[1], "ESTACIONZ");
    const std::string action = argv[2];
    if (action == "pay") return mark(data, argv[3], 'C');
    if (action == "void") return mark(data, argv[3], 'A');
    if (action == "z" && argc == 5) return z(data, argv[3], std::stoul(argv[4]));
    return 2;
}
