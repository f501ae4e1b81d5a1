// The fiscal-desk copy of a paid document with one of its reads failing, at
// every read: the copy (its number, lines and header) is on file whole or not
// at all, the cashier was told, and the next copy goes through or finds the
// copy made. And the copy whose commit could not be made sure on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/payment/fiscal_desk_copy.h"
#include "platform/values/decimal.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/sync_faults.h"

namespace {

using namespace records;

constexpr const char* kSource = "0200000001";

// Desk 02's paid document with two lines; desk 01, the fiscal desk, next 00000041.
void prepare(const platform::data::DataContext& data) {
    Record<FacturasT> header;
    header.setText(FacturasT::status, "C");
    header.setCode(FacturasT::documentId, kSource);
    header.setText(FacturasT::dateAndId, std::string("20261214") + kSource);
    header.move(FacturasT::total, platform::values::Decimal{2500, 2});
    std::vector<std::string> lines;
    for (const char* n : {"001", "002"}) {
        Record<FacturasR> line;
        line.setCode(FacturasR::documentId, kSource);
        line.setCode(FacturasR::lineNumber, n);
        line.setText(FacturasR::productCode, std::string("P") + n);
        lines.emplace_back(line.bytes());
    }
    Record<Consecutivos> counters;
    counters.setKey(0, Consecutivos::recordKey);
    counters.move(Consecutivos::documentCounter(1), platform::values::Decimal{41, 0});
    ostrel::testing::loadRecords(data, FacturasT::file, {std::string(header.bytes())});
    ostrel::testing::loadRecords(data, FacturasR::file, lines);
    ostrel::testing::loadRecords(data, Consecutivos::file, {std::string(counters.bytes())});
}

// The copy made at desk 02, whose fiscal desk is 01.
forms::payment::DeskCopy copy(const platform::data::DataContext& data) {
    Record<Cajas> desk;
    desk.setCode(Cajas::deskCode, "02");
    desk.setCode(Cajas::fiscalDesk, "01");
    return forms::payment::copyToFiscalDesk(data, desk.bytes(), kSource);
}

void expectCopied(const platform::data::DataContext& data) {
    const auto again = copy(data);
    EXPECT_EQ(again.newId, "");
    EXPECT_EQ(again.message, "Documento ya tiene factura fiscal 01-00000041!");
}

TEST(FailedReadFiscalDeskCopy, AFailedReadCopiesTheWholeDocumentOrNothingAndSaysSo) {
    ostrel::testing::failAtEveryRead({
        prepare,
        [](const platform::data::DataContext& data) {
            const auto made = copy(data);
            return made.newId.empty() && !made.message.empty();
        },
        {FacturasT::file, FacturasR::file, Consecutivos::file},
        [](const platform::data::DataContext& data, bool whole) {
            if (!whole) {
                EXPECT_EQ(copy(data).newId, "0100000041");
            }
            expectCopied(data);
        },
    });
}

// On file or not, nobody can tell: no copy is answered and nothing is said of
// its own; once the station is restarted the copy is found as the disk kept it.
TEST(UnsureFiscalDeskCopy, ASyncThatFailedIsNeverToldAsIncomplete) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    prepare(data);
    forms::payment::DeskCopy made;
    const auto unsure = ostrel::testing::withSyncFailing(1, [&] { made = copy(data); });
    EXPECT_TRUE(unsure.stopped);
    EXPECT_EQ(made.newId, "");
    EXPECT_EQ(made.message, "");
    EXPECT_EQ(unsure.notices.size(), 1u);
    expectCopied(data);
}

}  // namespace
