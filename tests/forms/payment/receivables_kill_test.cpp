// The send to receivables killed (SIGKILL) at every point of its unit: the
// document's "FA" movement and its header's "P" are on file together or not
// at all; then the send goes through once, and a document already sent is
// refused as not pending. A document's payment, an order's and a
// receivable's payment on account killed likewise: each on file whole or
// not at all, and the next one goes through once.
// The same pending document paid, sent to receivables, and a receivable's
// payment on account, each with one of its reads failing, at every read:
// what it stores is on file whole or not at all, the cashier was told, and
// the next try on the same data goes through (or finds the work done). And
// the send whose commit could not be made sure on disk.
#include <gtest/gtest.h>

#include "forms/payment/bill_store.h"
#include "forms/receivables/payment_on_account.h"
#include "platform/operation/operation.h"
#include "records/cuentasporcobrar.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "tests/support/data_context.h"
#include "tests/support/kill_points.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_actions.h"
#include "tests/support/sync_faults.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace records;
using platform::values::Decimal;

constexpr const char* kDocument = "0100000041";
constexpr const char* kTable = "MESA1";

// The pending document, as issued.
Record<FacturasT> pendingDocument() {
    Record<FacturasT> header;
    header.setText(FacturasT::status, " ");
    header.setCode(FacturasT::issuingDesk, "01");
    header.setCode(FacturasT::documentNumber, "00000041");
    header.setText(FacturasT::dateAndId, std::string("20261214") + kDocument);
    header.setText(FacturasT::customerCode, "V12345678");
    header.move(FacturasT::total, Decimal{94500, 2});
    return header;
}

// Table MESA1's open order, as the order screen left it.
Record<PedidosT> openOrder() {
    Record<PedidosT> order;
    order.setText(PedidosT::tableCode, kTable);
    order.move(PedidosT::total, Decimal{94500, 2});
    return order;
}

// The pending document, table MESA1's open order and no receivables yet.
void prepareReceivables(const platform::data::DataContext& data) {
    ostrel::testing::loadRecords(data, FacturasT::file, {std::string(pendingDocument().bytes())});
    ostrel::testing::loadRecords(data, PedidosT::file, {std::string(openOrder().bytes())});
    ostrel::testing::loadRecords(data, CuentasPorCobrar::file, {});
}

// The next send: the document goes through once, and once sent it is
// refused as not pending.
void sendAgain(const platform::data::DataContext& data, bool whole) {
    const auto again = forms::payment::sendToReceivables(data, kDocument, "12300000");
    EXPECT_EQ(again.failure, whole ? forms::payment::kNotPending : std::string_view{});
    EXPECT_EQ(ostrel::testing::allRecords(data, CuentasPorCobrar::file).size(), 1u);
}

TEST(KilledReceivablesSend, TheMovementAndTheHeadersMarkAreOnFileTogetherOrNotAtAll) {
    ostrel::testing::killAtEveryPoint({
        prepareReceivables,
        [](const platform::data::DataContext& data) { forms::payment::sendToReceivables(data, kDocument, "12000000"); },
        {FacturasT::file, CuentasPorCobrar::file},
        2,  // the movement, the header
        1,
        sendAgain,
    });
}

TEST(FailedReadReceivablesSend, AFailedReadSendsTheDocumentWholeOrNotAtAllAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareReceivables,
        [](const platform::data::DataContext& data) {
            return !forms::payment::sendToReceivables(data, kDocument, "12000000").failure.empty();
        },
        {FacturasT::file, CuentasPorCobrar::file},
        sendAgain,
    });
}

// The send whose log sync fails: the document is sent or not, nobody can
// tell. The send claims neither (no failure of its own, no header), the
// data layer's notice is what the cashier sees, and once the station is
// restarted the document is found sent, as the disk kept it.
TEST(UnsureReceivablesSend, ASyncThatFailedIsNeverToldAsNotSent) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    prepareReceivables(data);
    forms::payment::Stored sent;
    const auto unsure = ostrel::testing::withSyncFailing(
        1, [&] { sent = forms::payment::sendToReceivables(data, kDocument, "12000000"); });
    EXPECT_TRUE(unsure.stopped);
    EXPECT_TRUE(sent.unsure);
    EXPECT_EQ(sent.failure, std::string_view{});
    EXPECT_FALSE(sent.document.has_value());
    EXPECT_EQ(unsure.notices.size(), 1u);
    EXPECT_EQ(forms::payment::sendToReceivables(data, kDocument, "12300000").failure, forms::payment::kNotPending);
}

// The payment's fields as the payment form leaves them: 1.000,00 received,
// 55,00 change.
template <class H>
Record<H> paid(Record<H> header, const records::UnsignedField<H>& received, const records::UnsignedField<H>& change) {
    header.move(received, Decimal{100000, 2});
    header.move(change, Decimal{5500, 2});
    return header;
}

TEST(FailedReadDocumentPayment, AFailedReadStoresThePaymentWholeOrNotAtAllAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    const auto payment = paid<FacturasT>(pendingDocument(), FacturasT::amountReceived, FacturasT::cashOverTotal);
    ostrel::testing::failAtEveryRead({
        prepareReceivables,
        [&](const platform::data::DataContext& data) {
            return !forms::payment::storeDocumentPayment(data, payment, "1234").failure.empty();
        },
        {FacturasT::file},
        [&](const platform::data::DataContext& data, bool whole) {
            const auto again = forms::payment::storeDocumentPayment(data, payment, "1234");
            EXPECT_EQ(again.failure, whole ? forms::payment::kNotPending : std::string_view{});
        },
    });
}

// The payment's one rewrite killed at every point of its unit: the header
// is as issued or paid whole, and the next payment pays it once.
TEST(KilledDocumentPayment, TheHeaderIsPaidWholeOrNotAtAll) {
    const auto payment = paid<FacturasT>(pendingDocument(), FacturasT::amountReceived, FacturasT::cashOverTotal);
    ostrel::testing::killAtEveryPoint({
        prepareReceivables,
        [&](const platform::data::DataContext& data) { forms::payment::storeDocumentPayment(data, payment, "1234"); },
        {FacturasT::file},
        1,
        1,
        [&](const platform::data::DataContext& data, bool whole) {
            const auto again = forms::payment::storeDocumentPayment(data, payment, "1234");
            EXPECT_EQ(again.failure, whole ? forms::payment::kNotPending : std::string_view{});
        },
    });
}

const Record<PedidosT> kOrderPayment = paid<PedidosT>(openOrder(), PedidosT::keptAmount, PedidosT::changeGiven);

// The next payment of the order goes through and stores it whole.
void payOrderAgain(const platform::data::DataContext& data, bool) {
    EXPECT_EQ(forms::payment::storeOrderPayment(data, kOrderPayment).failure, std::string_view{});
    EXPECT_EQ(ostrel::testing::allRecords(data, PedidosT::file),
              std::vector<std::string>{std::string(kOrderPayment.bytes())});
}

TEST(FailedReadOrderPayment, AFailedReadStoresThePaymentWholeOrNotAtAllAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareReceivables,
        [](const platform::data::DataContext& data) {
            return !forms::payment::storeOrderPayment(data, kOrderPayment).failure.empty();
        },
        {PedidosT::file},
        payOrderAgain,
    });
}

TEST(KilledOrderPayment, TheOrderIsPaidWholeOrNotAtAll) {
    ostrel::testing::killAtEveryPoint({
        prepareReceivables,
        [](const platform::data::DataContext& data) { (void)forms::payment::storeOrderPayment(data, kOrderPayment); },
        {PedidosT::file},
        1,
        1,
        payOrderAgain,
    });
}

// A payment on account of the document sent to receivables, at the
// hundredth of its "FA" movement: it goes to the next free one.
const forms::receivables::PaymentOnAccount kOnAccount{"V12345678", "00000041", "20261214", "01", Decimal{94500, 2},
                                                      {}};

void prepareSent(const platform::data::DataContext& data) {
    prepareReceivables(data);
    ASSERT_EQ(forms::payment::sendToReceivables(data, kDocument, "12000000").failure, std::string_view{});
}

// The next payment of the same document: it goes through once, and once
// paid it is refused for its balance, never paid twice.
void payAgain(const platform::data::DataContext& data, bool whole) {
    EXPECT_EQ(forms::receivables::recordPaymentOnAccount(data, kOnAccount, "12000000"),
              whole ? forms::receivables::OnAccountWritten::No : forms::receivables::OnAccountWritten::Yes);
    EXPECT_EQ(ostrel::testing::allRecords(data, CuentasPorCobrar::file).size(), 2u);
}

TEST(FailedReadPaymentOnAccount, AFailedReadWritesThePaymentOrNothingAndSaysSo) {
    if (ostrel::testing::killChild()) GTEST_SKIP();
    ostrel::testing::failAtEveryRead({
        prepareSent,
        [](const platform::data::DataContext& data) {
            return forms::receivables::recordPaymentOnAccount(data, kOnAccount, "12000000") !=
                   forms::receivables::OnAccountWritten::Yes;
        },
        {CuentasPorCobrar::file},
        [](const platform::data::DataContext& data, bool whole) {
            payAgain(data, whole);
        },
    });
}

TEST(KilledPaymentOnAccount, TheMovementIsOnFileOnceOrNotAtAll) {
    ostrel::testing::killAtEveryPoint({
        prepareSent,
        [](const platform::data::DataContext& data) {
            (void)forms::receivables::recordPaymentOnAccount(data, kOnAccount, "12000000");
        },
        {CuentasPorCobrar::file},
        1,
        1,
        [](const platform::data::DataContext& data, bool whole) {
            payAgain(data, whole);
        },
    });
}

}  // namespace

namespace {

// The same receivable paid whole on two stations, one after the other: the
// second finds its balance changed and writes nothing; with the first
// movement held by another station as the payment goes (that station paying
// it meanwhile), the payment stops there in the one shape, nothing written.
TEST(PaymentOnAccountTwoStations, OneMovementIsPaidOnce) {
    ostrel::testing::TempWorkdir dir;
    const auto a = ostrel::testing::dataContext(dir, "CAJA1");
    const auto b = ostrel::testing::dataContext(dir, "CAJA2");
    prepareSent(a);
    std::string problem;
    EXPECT_EQ(forms::receivables::recordPaymentOnAccount(a, kOnAccount, "12000000"),
              forms::receivables::OnAccountWritten::Yes);
    EXPECT_EQ(forms::receivables::recordPaymentOnAccount(b, kOnAccount, "12010000", &problem),
              forms::receivables::OnAccountWritten::No);
    EXPECT_EQ(problem, "El saldo del documento cambió en otra estación; escójalo de nuevo.");
    EXPECT_EQ(ostrel::testing::allRecords(a, CuentasPorCobrar::file).size(), 2u);

    ostrel::testing::TempWorkdir held;
    const auto c = ostrel::testing::dataContext(held, "CAJA1");
    prepareSent(c);
    const auto sent = ostrel::testing::allRecords(c, CuentasPorCobrar::file);
    ASSERT_EQ(sent.size(), 1u);
    ostrel::testing::StationActions other(held.path(), "CAJA2");
    ASSERT_EQ(other.lock(CuentasPorCobrar::file, sent[0].substr(1, 28)), "00");
    std::string told;
    try {
        platform::operation::Scope operation;
        (void)forms::receivables::recordPaymentOnAccount(c, kOnAccount, "12000000");
    } catch (const platform::operation::Stopped& stopped) {
        told = stopped.what();
    }
    EXPECT_EQ(told, "Problemas al grabar CUENTASPORCOBRAR: registro V12345678 00000041" +
                        sent[0].substr(21, 8) + " bloqueado por otra estación (99)!");
    EXPECT_EQ(ostrel::testing::allRecords(c, CuentasPorCobrar::file), sent);
}

}  // namespace
