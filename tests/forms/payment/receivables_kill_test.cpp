// The send to receivables killed (SIGKILL) at every point of its unit: the
// document's "FA" movement and its header's "P" are on file together or not
// at all; then the send goes through once, and a document already sent is
// refused as not pending.
#include <gtest/gtest.h>

#include "forms/payment/bill_store.h"
#include "records/cuentasporcobrar.h"
#include "records/facturas_t.h"
#include "tests/support/kill_points.h"

namespace {

using namespace records;

constexpr const char* kDocument = "0100000041";

void prepare(const platform::data::DataContext& data) {
    Record<FacturasT> header;
    header.setText(FacturasT::status, " ");
    header.setCode(FacturasT::issuingDesk, "01");
    header.setCode(FacturasT::documentNumber, "00000041");
    header.setText(FacturasT::dateAndId, std::string("20261214") + kDocument);
    header.setText(FacturasT::customerCode, "V12345678");
    header.move(FacturasT::total, platform::values::Decimal{94500, 2});
    ostrel::testing::loadRecords(data, FacturasT::file, {std::string(header.bytes())});
    ostrel::testing::loadRecords(data, CuentasPorCobrar::file, {});
}

TEST(KilledReceivablesSend, TheMovementAndTheHeadersMarkAreOnFileTogetherOrNotAtAll) {
    ostrel::testing::killAtEveryPoint({
        prepare,
        [](const platform::data::DataContext& data) { forms::payment::sendToReceivables(data, kDocument, "12000000"); },
        {FacturasT::file, CuentasPorCobrar::file},
        2,  // the movement, the header
        1,
        [](const platform::data::DataContext& data, bool whole) {
            const auto again = forms::payment::sendToReceivables(data, kDocument, "12300000");
            EXPECT_EQ(again.failure, whole ? forms::payment::kNotPending : std::string_view{});
            EXPECT_EQ(ostrel::testing::allRecords(data, CuentasPorCobrar::file).size(), 1u);
        },
    });
}

}  // namespace
