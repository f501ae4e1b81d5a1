// frmImprimirDocumentoH opened by the test caller over the demo restaurant
// whose paid documents of desk 02 are moved to the history files, desk 02
// printing through history-numbered fixture templates: each kind's file
// byte for byte, the command with its after-text and both length items, and
// each refusal with its text and title and the files it leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/common/print_values.h"
#include "forms/common/record_access.h"
#include "forms/printing/history_values.h"
#include "records/facturas_r.h"
#include "platform/text/fit.h"
#include "records/facturas_t.h"
#include "tests/forms/printing/print_station.h"

namespace {

using namespace ostrel::testing::printing;
using platform::values::Decimal;
using records::FacturasT;

// The demo's documents of desk 02 in HISTORICO-T/R, and the history templates for desk 02.
template <class L>
void copyDeskTwo(StationFixture& station, std::string_view to);

struct HistoryStation : PrintStation {
    template <class L>
    void moveToHistory(std::string_view to) { copyDeskTwo<L>(station, to); }
    HistoryStation() {
        moveToHistory<records::FacturasT>("HISTORICO-T");
        moveToHistory<records::FacturasR>("HISTORICO-R");
        for (const char* name : {"ENCABEZAD02.TXT", "RENGLONES02.TXT", "PIEPAGINA02.TXT"})
            fs::copy_file(fs::path(GOLDEN_DIR) / ".." / "history" / name, station.workdir().path() / "DATA" / name,
                          fs::copy_options::overwrite_existing);
    }
};

template <class L>
void copyDeskTwo(StationFixture& station, std::string_view to) {
    std::vector<std::string> records;
    {
        forms::common::OpenFile file(station.data(), L::file);
        forms::common::KeyOrder<L> order(file.file(), "02");
        while (const auto* r = order.next())
            if (r->bytes().substr(1, 2) == "02") records.emplace_back(r->bytes());
    }
    for (const auto& r : records) station.put(to, r);
}

class HistoryPrint : public ::testing::Test, public HistoryStation {};

TEST_F(HistoryPrint, EachKindWritesItsGoldenFileAndStartsTheDeskPrinter) {
    const struct {
        const char* reference;
        const char* kind;
        const char* golden;
        const char* command;
    } cases[] = {
        {"0200000001", "1", "history1_02-00000001.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT"},
        // "P": desk 01's templates and printer.
        {"0200000002", "P", "historyP_02-00000002.TXT", "PRINT /D:LPT1 DOCUMENTOS\\02-00000002.TXT"},
        // "9": the desk the station names (02); zero-priced attached lines print (switch 163 on).
        {"0200000004", "9", "history9_02-00000004.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000004.TXT"},
        // "A": the return banner over line 1 of each copy.
        {"0200000003", "A", "historyA_02-00000003.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000003.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " kind " + c.kind);
        const auto run = printHistory(c.reference, c.kind, 0, "0900");
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        EXPECT_EQ(output(std::string(c.reference).insert(2, "-") + ".TXT"), golden(c.golden));
        ASSERT_FALSE(commands().empty());
        EXPECT_EQ(commands().back(), c.command);
    }
    EXPECT_EQ(output("02-00000003.TXT").substr(0, 24), std::string("\x1b!\x10*** DEVOLUCION ***\x1b!\x01"));
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "000");
}

TEST_F(HistoryPrint, TheCommandCarriesTheAfterTextAndBothLengths) {
    edit("IMPRESORAS", "002", 274, "/B");
    edit("MESAS", "P02", 79, "2");
    ASSERT_EQ(printHistory("0200000001", "1", 0, "0900").exitStatus, 0);
    EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT /B"});
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "002");
    const std::string one = golden("history1_02-00000001.TXT");
    EXPECT_EQ(output("02-00000001.TXT"), one + one);
}

TEST_F(HistoryPrint, RefusalsWithTheirMessagesAndFiles) {
    struct Case {
        const char* name;
        std::function<void(HistoryStation&)> setUp;
        const char* reference;
        const char* kind;
        std::vector<std::string> messages;  // title, text, ...
        bool fileWritten;
    };
    const Case cases[] = {
        {"desk retired", [](HistoryStation& t) { t.edit("CAJAS", "02", 0, "1"); }, "0200000001", "1",
         {"QV (frmImprimirDocumento)", "Caja no existe!"}, false},
        {"an A desk prints, its switch off", [](HistoryStation& t) {
             t.edit("CAJAS", "02", 0, "A");
             t.edit("CAJAS", "02", 149, " ");
         }, "0200000001", "1", {}, false},
        {"table prints nothing",
         [](HistoryStation& t) {
             t.edit("MESAS", "0001", 81, "1");
             t.station.item(items::kReg08Par).set(*t.station.find("MESAS", "0001"));
         },
         "0200000001", "1", {"QV", "Mesa tiene en configuración no imprime documento!"}, false},
        {"template missing",
         [](HistoryStation& t) { fs::remove(t.station.workdir().path() / "DATA" / "RENGLONES02.TXT"); }, "0200000001",
         "1", {"QV", "Formato DATA\\\\RENGLONES02.TXT no existe o está dañado!"}, false},
        {"printer missing", [](HistoryStation& t) { t.edit("IMPRESORAS", "002", 0, "1"); }, "0200000001", "1",
         {"QV - frmImprimirDocumento", "Impresora asignada a caja no existe!", "QV", "Comandos de impresora inválidos!"},
         true},
        {"document only on an open desk", [](HistoryStation&) {}, "0100000001", "1",
         {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"}, false},
        {"document starred", [](HistoryStation& t) { t.edit("HISTORICO-T", "0200000001", 0, "*"); }, "0200000001",
         "1", {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"}, false},
        {"reference not ten digits", [](HistoryStation&) {}, "02000000.1", "1",
         {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"}, false},
        {"header past its area", [](HistoryStation& t) { t.edit("CAJAS", "02", 155, "21"); }, "0200000001", "1",
         {"QV", "Tamaños del documento inválidos!"}, false},
        {"no footer", [](HistoryStation& t) { t.edit("CAJAS", "02", 159, "00"); }, "0200000001", "1",
         {"QV", "Tamaños del documento inválidos!"}, false},
        {"copies 0", [](HistoryStation& t) { t.edit("MESAS", "P02", 79, "0"); }, "0200000001", "1",
         {"QV", "Nro. de copias es Cero (0)!"}, false},
        {"table not on file", [](HistoryStation& t) { t.edit("HISTORICO-T", "0200000001", 40, "X99"); },
         "0200000001", "1", {"QV", "Nro. de copias es Cero (0)!"}, false},
        {"blank command", [](HistoryStation& t) { t.edit("IMPRESORAS", "002", 154, std::string(120, ' ')); },
         "0200000001", "1", {"QV", "Comandos de impresora inválidos!"}, true},
        {"command past 240",
         [](HistoryStation& t) {
             t.edit("IMPRESORAS", "002", 154, std::string(110, 'A'));
             t.edit("IMPRESORAS", "002", 274, std::string(110, 'B'));
         },
         "0200000001", "1", {"QV", "Comandos de impresora inválidos!"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryStation t;
        c.setUp(t);
        const auto run = t.printHistory(c.reference, c.kind, static_cast<int>(c.messages.size() / 2));
        ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        std::size_t from = 0;
        for (std::size_t i = 0; i < c.messages.size(); i += 2) {
            from = run.transcript.find(message(c.messages[i], c.messages[i + 1]), from);
            EXPECT_NE(from, std::string::npos) << c.messages[i + 1] << "\n" << run.transcript;
        }
        if (c.messages.empty()) EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
        EXPECT_EQ(fs::exists(t.documents()), c.fileWritten);
        EXPECT_TRUE(t.commands().empty());
    }
}

TEST(HistorySummary, SummaryLinesEndTheAmountAtColumn45) {
    const struct {
        const char* label;
        const char* amount;
        const char* line;
    } cases[] = {
        {"TOTAL", "1234.50", "TOTAL                               Bs 1234,50"},
        {"IVA G (12,00%)", "0", "IVA G (12,00%)                         Bs 0,00"},
        {"TOTAL", "-5.25", "TOTAL                                  Bs 5,25"},
        {"EFECTIVO", "999999999.99", "EFECTIVO                       Bs 999999999,99"},
        {"EFECTIVO", "1000000000.00", "EFECTIVO                                      "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(forms::printing::summaryLine(c.label, *platform::values::parseDecimal(c.amount)), c.line) << c.amount;
}

TEST(HistorySummary, PaymentSummaryCountsPaidRowsOfTypesOneToSix) {
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> rows;  // type, amount
        const char* received;
        const char* label;  // field 70
        const char* codes;  // field 71
    } cases[] = {
        {"cash, cash, credit card", {{1, "10.00"}, {1, "5.00"}, {4, "3.00"}}, "18.00", "TARJETA CREDITO", "EF/TC/"},
        {"others", {{6, "1.00"}}, "1.00", "OTROS", "               OT"},
        {"cheque alone", {{2, "1.00"}}, "1.00", "CHEQUES", "         CH/"},
        {"foreign currencies only", {{7, "1.00"}, {8, "2.00"}}, "3.00", "", ""},
        {"zero amounts", {{1, "0.00"}, {3, "0.00"}}, "1.00", "", ""},
        {"nothing received", {{1, "10.00"}}, "0.00", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        records::Record<FacturasT> doc;
        doc.move(FacturasT::amountReceived, *platform::values::parseDecimal(c.received));
        int n = 1;
        for (const auto& [type, amount] : c.rows) {
            doc.setDigit(FacturasT::paymentRow(n).type, type);
            doc.move(FacturasT::paymentRow(n).amountPaid, *platform::values::parseDecimal(amount));
            ++n;
        }
        forms::common::ValueTable values(600, 50);
        values.set(70, "STALE");
        forms::printing::fillPaymentSummary(doc, values);
        EXPECT_EQ(std::string(platform::text::trimRight(values.entry(70))), c.label);
        EXPECT_EQ(std::string(platform::text::trimRight(values.entry(71))), c.codes);
    }
}

}  // namespace
