// A Z stopped after its closing record, then documents that closing took
// changed on a station (one voided, a line edited), then the next Z
// finishing the closing, driven through the closing form. The documents
// changed stay for the following Z and the supervisor is told which, with
// what the closing's total counted of them; the closing keeps its total, and
// once the following Z took them its history falls short of that total by
// exactly the amount told. The notice stands as it was before a failure
// that stops the finishing Z later.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/closing/z_transfer.h"
#include "platform/data/fault_seams.h"
#include "platform/values/clock.h"
#include "platform/values/decimal.h"
#include "records/cierres.h"
#include "records/facturas_t.h"
#include "records/record.h"
#include "tests/forms/closing/z_fixture.h"
#include "tests/forms/closing/z_form_finish.h"
#include "tests/support/armed_faults.h"
#include "platform/operation/operation.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;
using platform::values::Decimal;
using records::Cierres;
using records::FacturasT;

constexpr const char* kClosingKey = "012026121400000041";

// Document `n` of the day (1-based, as loaded) with status `status`.
std::string withStatus(int n, char status) {
    records::Record<FacturasT> r(deskday::documents()[static_cast<std::size_t>(n - 1)]);
    r.setText(FacturasT::status, std::string(1, status));
    return std::string(r.bytes());
}

void voidTwo(StationFixture& station) { station.put(FacturasT::file, withStatus(2, 'A')); }
void editOne(StationFixture& station) {
    station.put(records::FacturasR::file, deskday::line("0100000001", 2, "P2", "3"));
}
void editThree(StationFixture& station) {
    station.put(records::FacturasR::file, deskday::line("0100000003", 1, "P2", "1"));
}

Decimal paidTotal(const StationFixture& station) {
    return records::ConstRecordRef<Cierres>(*station.find("CIERRES", kClosingKey)).number(Cierres::paidTotal);
}

// The totals of the paid documents HISTORICO-T holds under closing 00000041.
Decimal historyOfTheClosing(const StationFixture& station) {
    Decimal sum{};
    for (const std::string& copy : zfixture::all(station.data(), "HISTORICO-T")) {
        const records::ConstRecordRef<FacturasT> r(copy);
        if (copy[0] == FacturasT::paid && r.text(FacturasT::closingNumber) == "00000041")
            sum = sum + r.number(FacturasT::total);
    }
    return sum;
}

// Desk 01's next Z after the finishing one, run without the form (the desk
// then holds no paid sale for the form's Z to close).
void followingZ(StationFixture& station, bool withoutHistory) {
    platform::values::FixedClock clock("20261214", "19000000");
    auto data = station.data();
    data.counterWait = std::chrono::milliseconds(100);
    platform::operation::Scope operation;  // as the form runs it
    forms::closing::ZTransferInput in = zfixture::nextDeskOneZ(data);
    in.deleteWithoutHistory = withoutHistory;
    const auto next = forms::closing::runZTransfer(data, clock, in);
    ASSERT_TRUE(next.completed) << next.failure;
    ASSERT_EQ(in.closingNumber, "00000042");
}

struct Change {
    const char* name;
    bool withoutHistory;
    std::function<void(StationFixture&)> work;  // after the stop, before the finishing Z
    const char* notice;
    const char* counted;               // what the notice says the closing's total holds of them
    std::vector<std::string> staying;  // desk 01's documents left for the following Z
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

const Change kChanges[] = {
    {"VoidedWithHistory",
     false,
     voidTwo,
     "Cierre 00000041: el documento 01-00000002 cambió después de tomarse para el cierre. Quedan para el próximo "
     "cierre, que los contará también. El total de este cierre ya incluye 252.00 de ellos. Revíselos antes de cerrar "
     "de nuevo.",
     "252",
     {"0100000002"}},
    // An annulled document counts nothing in the closing's total.
    {"AnnulledEditedWithHistory",
     false,
     editThree,
     "Cierre 00000041: el documento 01-00000003 cambió después de tomarse para el cierre. Quedan para el próximo "
     "cierre, que los contará también. Revíselos antes de cerrar de nuevo.",
     "0",
     {"0100000003"}},
    // Without history copies the closing records no total.
    {"VoidedAndEditedWithoutHistory",
     true,
     [](StationFixture& station) {
         voidTwo(station);
         editOne(station);
     },
     "Cierre 00000041: los documentos 01-00000001 a 01-00000002 cambiaron después de tomarse para el cierre. Quedan "
     "para el próximo cierre, que los contará también. Revíselos antes de cerrar de nuevo.",
     "0",
     {"0100000001", "0100000002"}},
};

class ZFinishingLeaves : public ::testing::TestWithParam<Change> {};

TEST_P(ZFinishingLeaves, TellsWhichDocumentsAndWhatTheClosingsTotalCountedOfThem) {
    const Change& c = GetParam();
    StationFixture station({.demo = false});
    zform::loadDay(station, c.withoutHistory);
    zform::stopAfterTheClosing(station);
    if (::testing::Test::HasFatalFailure()) return;
    const Decimal recorded = paidTotal(station);
    c.work(station);

    const StationRun finished = zform::runFinishingZ(station, {c.notice});
    ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(finished),
              (std::vector<std::string>{zform::kFinishing, c.notice, zform::kDone, zform::kPrinterQuestion}));
    EXPECT_EQ(zform::deskOneDocuments(station), c.staying);
    EXPECT_FALSE(forms::closing::pendingClosing(station.data(), "01").closing);
    EXPECT_EQ(paidTotal(station), recorded) << "the closing keeps the total its report printed";

    followingZ(station, c.withoutHistory);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(zform::deskOneDocuments(station).empty());
    EXPECT_TRUE(historyOfTheClosing(station) + deskday::d(c.counted) == paidTotal(station))
        << "history " << platform::values::toString(historyOfTheClosing(station)) << ", total "
        << platform::values::toString(paidTotal(station));
}

INSTANTIATE_TEST_SUITE_P(Changes, ZFinishingLeaves, ::testing::ValuesIn(kChanges),
                         [](const auto& named) { return std::string(named.param.name); });

// The notice of a document left, then a change the disk refuses at the
// finishing Z's last write: both told, each as it is, the notice first; the
// closing stays marked for the next Z, which tells the notice again.
TEST(ZFinishingLeaves, ANoticeStandsAsItWasBeforeALaterRefusal) {
    const Change& voided = kChanges[0];
    const auto stoppedAndVoided = [&](StationFixture& station) {
        zform::loadDay(station, false);
        zform::stopAfterTheClosing(station);
        voidTwo(station);
    };
    std::uint64_t writes = 0;
    {
        StationFixture station({.demo = false});
        stoppedAndVoided(station);
        if (::testing::Test::HasFatalFailure()) return;
        const std::uint64_t before = platform::data::writesSoFar();
        const StationRun finished = zform::runFinishingZ(station, {voided.notice});
        ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
        writes = platform::data::writesSoFar() - before;
    }
    StationFixture station({.demo = false});
    stoppedAndVoided(station);
    if (::testing::Test::HasFatalFailure()) return;
    ostrel::testing::ArmedWriteFault fault(writes);
    const StationRun refused = zform::closingForm(station, "click btnAceptar\nanswer ok\nanswer ok\nanswer ok\n"
                                                           "click btnSalir\n");
    fault.disarm();
    ASSERT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(refused),
              (std::vector<std::string>{zform::kFinishing, voided.notice,
                                        "Cierre 00000041 grabado; no se pudo seguir: Problemas al grabar " +
                                            platform::data::writeFaultFile() + ": disco lleno (95)!"}))
        << refused.transcript;
    EXPECT_TRUE(forms::closing::pendingClosing(station.data(), "01").closing);

    const StationRun finished = zform::runFinishingZ(station, {voided.notice});
    ASSERT_EQ(finished.exitStatus, 0) << finished.transcript << finished.diagnostics;
    EXPECT_EQ(zform::deskOneDocuments(station), voided.staying);
}

}  // namespace
