// The order screen's next-document label: the counter of the station's desk
// (01 to 09) read from the counters record as "dd-nnnnnnnn", the desk's own
// code with the number of the run's last look-up for any other desk, and a
// stop message when the counters record is missing, after which the label is
// still written. Driven headless from frmPedidos.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/forms/order/invoice_fixture.h"
#include "tests/support/case_name.h"

namespace {

using invoicetest::InvoiceStation;
using ordertest::OrderStation;
using records::Cajas;
using records::Consecutivos;
namespace items = records::items;

struct PreviewCase {
    const char* name;
    const char* desk;           // REG-07-PAR's desk code
    std::optional<int> desk03;  // desk 03's counter; nullopt: no counters record
    const char* caption;
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

const PreviewCase kPreviewCases[] = {
    {"DeskThreeShowsItsCounter", "03", 12, "03-00000012"},
    {"DeskNineIsTheLastWithACounter", "09", 12, "09-00000001"},
    {"DeskTwelveHasNoCounter", "12", 12, "12-"},
    {"DeskZeroHasNoCounter", "00", 12, "00-"},
    {"MissingRecordStopsTheOpening", "03", std::nullopt, "03-"},
};

class NextDocumentPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(NextDocumentPreview, LabelAtOpening) {
    const PreviewCase& c = GetParam();
    OrderStation station;
    records::RecordRef<Cajas>(station.item(items::kReg07Par).bytes()).setCode(Cajas::deskCode, c.desk);
    if (c.desk03) {
        records::Record<Consecutivos> counters(ordertest::countersRecord());
        counters.move(Consecutivos::documentCounter(3), platform::values::Decimal{*c.desk03, 0});
        station.load("CONSECUTIVOS", {std::string(counters.bytes())});
    } else {
        station.load("CONSECUTIVOS", {});
    }
    // Without the record the empty order's header cannot draw its order
    // number either: that says so too, after the label's look-up, and the
    // screen closes with no header written without its number.
    const std::string script = c.desk03 ? "expect-caption lblProximoDocumento \"" + std::string(c.caption) +
                                              "\"\nclick BtnMesas\n"
                                        : "expect-message Tabla consecutivos no existe!\nanswer ok\n"
                                          "expect-message Tabla consecutivos no existe!\nanswer ok\n";
    const auto run = station.run(script, "frmPedidos");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    if (!c.desk03) {
        EXPECT_FALSE(station.find("PEDIDOS-T", "0012"));
    }
}

INSTANTIATE_TEST_SUITE_P(OrderScreen, NextDocumentPreview, ::testing::ValuesIn(kPreviewCases),
                         ostrel::testing::CaseNamer());

// The number read at the opening stays for the rest of the run: once the
// counters record has gone (here at the pole display's first command, after
// the opening's look-up), the issue stops at its draw, said once, and the
// label keeps desk 01's number.
TEST(NextDocumentPreview, KeepsTheLastNumberReadWhenTheRecordGoes) {
    InvoiceStation station({.desk = {{Cajas::poleDisplay, '1'}}});
    station.commands().onProgram("MENSAJE.BAT", [&station](const auto&) {
        station.load("CONSECUTIVOS", {});
        return 0;
    });
    const auto run = station.invoice(
        "expect-caption lblProximoDocumento 01-00000041\n"
        "click btnFacturar\n"
        "expect-message Tabla consecutivos no existe!\nanswer ok\n"
        "expect-form frmPedidos\nexpect-caption lblProximoDocumento 01-00000041\nclick BtnMesas\n");
    EXPECT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_FALSE(station.find("FACTURAS-T", "0100000041"));
}

}  // namespace
