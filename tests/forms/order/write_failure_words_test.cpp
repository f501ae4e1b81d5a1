// A write or a commit that the files refuse, met by a cashier on the real
// station over the demo restaurant: one box, in the one shape naming the
// file, its cause and its status ("Problemas al grabar PEDIDOS-R: archivo
// dañado (93)!"), never a form's own words for it; after something of the
// same action committed, the box says first what was saved. The refusal is
// a trigger on the file's table in the embedded store.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/values/field.h"
#include "records/consecutivos.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/data_files.h"
#include "tests/support/kill_points.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using ostrel::testing::StationFixture;
using ostrel::testing::StationRun;

constexpr const char* kLogin = "clock 20261214 13000000\ntype txtClave 1234\nclick btnAceptar\n"
                               "expect-form frmEscogerMesa\n";
constexpr const char* kLeave = "click btnSalir\nexpect-message Desea Salir del Sistema?\nanswer yes\n";

// Table 0002's order opened from the floor.
constexpr const char* kOpenTable = "type txtMesa 0002\nkey Enter\nexpect-form frmPedidos\n";

std::size_t linesOf(const StationFixture& station, std::string_view table) {
    std::size_t count = 0;
    for (const std::string& bytes : ostrel::testing::allRecords(station.data(), records::PedidosR::file))
        if (records::ConstRecordRef<records::PedidosR>(bytes).text(records::PedidosR::tableCode).starts_with(table))
            ++count;
    return count;
}

struct Refusal {
    const char* name;
    const char* file;  // whose table refuses
    const char* sql;   // the trigger ("rec": the file's table)
    std::string script;
    std::vector<std::string> told;  // every box of the run, in order
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

std::vector<Refusal> writeRefusals() {
    // The whole-order void (Opciones, "Anular Pedido"), each line in a unit of its own.
    const std::string wholeVoid = std::string(kLogin) + kOpenTable +
                                  "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnAnularPedido\n"
                                  "expect-message Desea eliminar pedido?\nanswer yes\n";
    // The second line's delete refused: one line voided, committed, before it.
    const char* secondDeleteRefused =
        "CREATE TABLE voided(n); "
        "CREATE TRIGGER counted AFTER DELETE ON rec BEGIN INSERT INTO voided VALUES (1); END; "
        "CREATE TRIGGER refused BEFORE DELETE ON rec WHEN (SELECT count(*) FROM voided) >= 1 "
        "BEGIN SELECT abs(-9223372036854775808); END;";  // an error when it runs, not when it is compiled
    return {
        {"the whole-order void's first line", "PEDIDOS-R", "CREATE TRIGGER refused BEFORE DELETE ON rec BEGIN SELECT no_such(); END;",
         wholeVoid + "answer ok\nexpect-form frmPedidos\nkey F2\nexpect-form frmEscogerMesa\n" + kLeave,
         {"Desea eliminar pedido?", "Problemas al grabar PEDIDOS-R: archivo dañado (93)!", "Desea Salir del Sistema?"}},
        {"the whole-order void's second line", "PEDIDOS-R", secondDeleteRefused,
         wholeVoid + "answer ok\nexpect-form frmEscogerMesa\n" + kLeave,
         {"Desea eliminar pedido?",
          "1 renglón del pedido anulado; no se pudo seguir: Problemas al grabar PEDIDOS-R: archivo dañado (93)!",
          "Desea Salir del Sistema?"}},
        {"a document's payment", "FACTURAS-T",
         "CREATE TRIGGER refused BEFORE UPDATE ON rec BEGIN SELECT no_such(); END;",
         "clock 20261214 12000000\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\nclick mesa(3)\n"
         "expect-form frmCancelacion\ntype txtMonto(1) 100\nkey Enter\nclick btnAceptar\n"
         "expect-message Desea cancelar el documento?\nanswer yes\nanswer ok\nexpect-form frmCancelacion\n"
         "click btnSalir\nexpect-form frmEscogerMesa\n" + std::string(kLeave),
         {"Desea cancelar el documento?", "Problemas al grabar FACTURAS-T: archivo dañado (93)!",
          "Desea Salir del Sistema?"}},
    };
}

class WriteFailureWords : public ::testing::TestWithParam<Refusal> {};

TEST_P(WriteFailureWords, OneBoxInTheOneShape) {
    const Refusal& c = GetParam();
    StationFixture station;
    const std::size_t before = linesOf(station, "0002 ");
    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), c.file, c.sql)) << c.name;
    const StationRun run = station.run(c.script);
    EXPECT_EQ(ostrel::testing::boxTexts(run), c.told) << c.name << "\n" << run.transcript << run.diagnostics;
    // Nothing half-written: a line is gone only with its unit.
    EXPECT_EQ(linesOf(station, "0002 "), before - (c.told.size() > 1 && c.told[1].starts_with("1 ") ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Refused, WriteFailureWords, ::testing::ValuesIn(writeRefusals()), ostrel::testing::CaseNamer());

// The order counter as its digits (the record may keep a sign zone).
std::string orderCounter(const StationFixture& station) {
    std::string digits = station.find(records::Consecutivos::file, records::Consecutivos::recordKey)
                             ->substr(records::Consecutivos::orderCounter.offset, 8);
    for (char& c : digits) c = static_cast<char>('0' + platform::values::digitOf(c));
    return digits;
}

// A free table opened from the floor, its new header refused as by a
// damaged file: the number drawn for it goes back with it (the draw and the
// header are one unit), told in one box, and the order screen closes to the
// floor (a table whose opening failed is not worked on); opened again, the
// table takes that same number.
TEST(FreeTableOpening, AHeaderRefusedSkipsNoOrderNumber) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the refusal is injected into the embedded store";
    StationFixture station;
    const std::string number = orderCounter(station);
    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), "PEDIDOS-T",
                                           "CREATE TRIGGER refused BEFORE INSERT ON rec BEGIN SELECT no_such(); END;"));
    const std::string open = std::string(kLogin) +
                             "type txtMesa 0001\nkey Enter\nexpect-form frmEscogerMesonero\ntype txtMesonero 5\n"
                             "key Enter\n";
    const std::string refused = "Problemas al grabar PEDIDOS-T: archivo dañado (93)!";
    // The opening stopped at the refusal: the order screen closes, back on the floor.
    const StationRun run =
        station.run(open + "expect-message " + refused + "\nanswer ok\nexpect-form frmEscogerMesa\n" + kLeave);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(run), (std::vector<std::string>{refused, "Desea Salir del Sistema?"}));
    EXPECT_FALSE(station.find(records::PedidosT::file, "0001"));
    EXPECT_EQ(orderCounter(station), number);

    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), "PEDIDOS-T", "DROP TRIGGER refused;"));
    const StationRun again = station.run(open + "expect-form frmPedidos\nkey F2\nexpect-form frmEscogerMesa\n" + kLeave);
    ASSERT_EQ(again.exitStatus, 0) << again.transcript << again.diagnostics;
    const auto header = station.find(records::PedidosT::file, "0001");
    ASSERT_TRUE(header);
    EXPECT_EQ(records::ConstRecordRef<records::PedidosT>(*header).code(records::PedidosT::orderNumber), number);
}

}  // namespace
