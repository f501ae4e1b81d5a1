// frmImprimirDocumentoH opened by the test caller over the demo restaurant
// whose paid documents of desk 02 are moved to the history files, desk 02
// printing through history-numbered fixture templates: each kind's file
// byte for byte, the command with its after-text and both length items, and
// each refusal with its text and title and the files it leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/printing/print_values.h"
#include "forms/common/record_access.h"
#include "forms/printing/history_values.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "tests/forms/printing/print_station.h"
#include "tests/support/case_name.h"

namespace {

using namespace ostrel::testing::printing;
using platform::values::Decimal;
using records::FacturasT;

// The demo's documents of desk 02 in HISTORICO-T/R, and the history templates for desk 02.
template <class L>
void copyDeskTwo(StationFixture& station, std::string_view to);

// Construction does the whole preparation, so a test's own edits must come after it. The documents
// of desk 02 are copied and stay in their first files too; those of other desks are not copied,
// which is why 0100000001 is not found by the history print.
struct HistoryStation : PrintStation {
    template <class L>
    void moveToHistory(std::string_view to) {
        copyDeskTwo<L>(station, to);
    }
    HistoryStation() {
        moveToHistory<records::FacturasT>("HISTORICO-T");
        moveToHistory<records::FacturasR>("HISTORICO-R");
        // overwrite_existing is needed because copy_file fails when the target exists, and the
        // demo already has desk 02 templates in DATA. Desk 01's templates stay as they are, and
        // kind P prints through them.
        for (const char* name : {"ENCABEZAD02.TXT", "RENGLONES02.TXT", "PIEPAGINA02.TXT"})
            fs::copy_file(fs::path(GOLDEN_DIR) / ".." / "history" / name, station.workdir().path() / "DATA" / name,
                          fs::copy_options::overwrite_existing);
    }
};

template <class L>
void copyDeskTwo(StationFixture& station, std::string_view to) {
    // Records are gathered first and written after the inner block ends, so the source file is
    // closed before put runs. The bytes are copied into strings, which stay valid once the file is
    // gone.
    std::vector<std::string> records;
    {
        forms::common::OpenFile file(station.data(), L::file);
        forms::common::KeyOrder<L> order(file.file(), "02");
        // Byte 0 is the status, so the desk is in bytes 1 and 2. Records of other desks that the
        // walk returns are skipped, not taken as its end.
        while (const auto* r = order.next())
            if (r->bytes().substr(1, 2) == "02") records.emplace_back(r->bytes());
    }
    for (const auto& r : records) station.put(to, r);
}

class HistoryPrint : public ::testing::Test, public HistoryStation {};

struct HistoryKindCase {
    const char* reference;
    const char* kind;
    const char* golden;
    const char* command;
};

void PrintTo(const HistoryKindCase& c, std::ostream* os) { *os << c.reference << " kind " << c.kind; }

const HistoryKindCase kHistoryKinds[] = {
    {"0200000001", "1", "history1_02-00000001.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT"},
    // "P": desk 01's templates and printer.
    {"0200000002", "P", "historyP_02-00000002.TXT", "PRINT /D:LPT1 DOCUMENTOS\\02-00000002.TXT"},
    // "9": the desk the station names (02); zero-priced attached lines print (switch 163 on).
    {"0200000004", "9", "history9_02-00000004.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000004.TXT"},
    // "A": the return banner over line 1 of each copy.
    {"0200000003", "A", "historyA_02-00000003.TXT", "PRINT /D:LPT2 DOCUMENTOS\\02-00000003.TXT"},
};

class HistoryKinds : public HistoryPrint, public ::testing::WithParamInterface<HistoryKindCase> {};

TEST_P(HistoryKinds, EachKindWritesItsGoldenFileAndStartsTheDeskPrinter) {
    const HistoryKindCase& c = GetParam();
    const auto run = printHistory(c.reference, c.kind, 0, "0900");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // Inserting the dash at position 2 turns 0200000001 into 02-00000001, the name the form gives
    // its file.
    EXPECT_EQ(output(std::string(c.reference).insert(2, "-") + ".TXT"), golden(c.golden));
    ASSERT_FALSE(commands().empty());
    EXPECT_EQ(commands().back(), c.command);
}

INSTANTIATE_TEST_SUITE_P(HistoryPrint, HistoryKinds, ::testing::ValuesIn(kHistoryKinds), ostrel::testing::CaseNamer());

TEST_F(HistoryPrint, TheReturnBannerAndTheCommandLengths) {
    ASSERT_EQ(printHistory("0200000003", "A", 0, "0900").exitStatus, 0);
    EXPECT_EQ(output("02-00000003.TXT").substr(0, 24), std::string("\x1b!\x10*** DEVOLUCION ***\x1b!\x01"));
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "000");
}

TEST_F(HistoryPrint, TheCommandCarriesTheAfterTextAndBothLengths) {
    edit("IMPRESORAS", "002", 274, "/B");
    edit("MESAS", "P02", 79, "2");
    ASSERT_EQ(printHistory("0200000001", "1", 0, "0900").exitStatus, 0);
    // Comparing the whole vector also proves that two copies start one command. The text after the
    // path is joined with one blank.
    EXPECT_EQ(commands(), std::vector<std::string>{"PRINT /D:LPT2 DOCUMENTOS\\02-00000001.TXT /B"});
    EXPECT_EQ(station.item(items::kTamanoComando1).text(), "013");
    EXPECT_EQ(station.item(items::kTamanoComando).text(), "002");
    const std::string one = golden("history1_02-00000001.TXT");
    EXPECT_EQ(output("02-00000001.TXT"), one + one);
}

struct HistoryRefusalsCase {
    const char* name;
    std::function<void(HistoryStation&)> setUp;
    const char* reference;
    const char* kind;
    // A flat list of pairs, so its length is even and half of it is the number of messages.
    std::vector<std::string> messages;  // title, text, ...
    // True for the rows that fail at the printer or its command, since those are looked at after
    // the file is written.
    bool fileWritten;
};

void PrintTo(const HistoryRefusalsCase& c, std::ostream* os) { *os << c.name; }

std::vector<HistoryRefusalsCase> historyRefusalsCases() {
    // Rows differ in how far the job gets: desk, table, template, document, size and copies
    // refusals leave no file, while a missing printer, a blank command and an overlong command
    // leave one. A header count of 21 and a footer count of 00 are both refused as sizes.
    const std::vector<HistoryRefusalsCase> cases = {
        {"desk retired",
         [](HistoryStation& t) { t.edit("CAJAS", "02", 0, "1"); },
         "0200000001",
         "1",
         {"QV (frmImprimirDocumento)", "Caja no existe!"},
         false},
        {"an A desk prints, its switch off",
         [](HistoryStation& t) {
             t.edit("CAJAS", "02", 0, "A");
             // A blank switch counts as off, like "0", so status "A" is accepted and the job ends
             // without a message or a file.
             t.edit("CAJAS", "02", 149, " ");
         },
         "0200000001",
         "1",
         {},
         false},
        {"table prints nothing",
         [](HistoryStation& t) {
             t.edit("MESAS", "0001", 81, "1");
             t.station.item(items::kReg08Par).set(*t.station.find("MESAS", "0001"));
         },
         "0200000001",
         "1",
         {"QV", "Mesa tiene en configuración no imprime documento!"},
         false},
        {"template missing",
         [](HistoryStation& t) { fs::remove(t.station.workdir().path() / "DATA" / "RENGLONES02.TXT"); },
         "0200000001",
         "1",
         {"QV", "Formato DATA\\\\RENGLONES02.TXT no existe o está dañado!"},
         false},
        {"printer missing",
         [](HistoryStation& t) { t.edit("IMPRESORAS", "002", 0, "1"); },
         "0200000001",
         "1",
         {"QV - frmImprimirDocumento", "Impresora asignada a caja no existe!"},
         true},
        {"document only on an open desk",
         [](HistoryStation&) {},
         "0100000001",
         "1",
         {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"},
         false},
        {"document starred",
         [](HistoryStation& t) { t.edit("HISTORICO-T", "0200000001", 0, "*"); },
         "0200000001",
         "1",
         {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"},
         false},
        {"reference not ten digits",
         [](HistoryStation&) {},
         "02000000.1",
         "1",
         {"FrmImprimirDocumento - ImprimirDocumento", "Documento no existe!"},
         false},
        {"header past its area",
         [](HistoryStation& t) { t.edit("CAJAS", "02", 155, "21"); },
         "0200000001",
         "1",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"no footer",
         [](HistoryStation& t) { t.edit("CAJAS", "02", 159, "00"); },
         "0200000001",
         "1",
         {"QV", "Tamaños del documento inválidos!"},
         false},
        {"copies 0",
         [](HistoryStation& t) { t.edit("MESAS", "P02", 79, "0"); },
         "0200000001",
         "1",
         {"QV", "Nro. de copias es Cero (0)!"},
         false},
        {"table not on file",
         [](HistoryStation& t) { t.edit("HISTORICO-T", "0200000001", 40, "X99"); },
         "0200000001",
         "1",
         {"QV", "Nro. de copias es Cero (0)!"},
         false},
        {"blank command",
         [](HistoryStation& t) { t.edit("IMPRESORAS", "002", 154, std::string(120, ' ')); },
         "0200000001",
         "1",
         {"QV", "Comandos de impresora inválidos!"},
         true},
        {"command past 240",
         [](HistoryStation& t) {
             // 110 and 110 characters, the 26 of the document's path and two blanks make 248, past
             // the limit of 240, although each text fits its own 120-byte field.
             t.edit("IMPRESORAS", "002", 154, std::string(110, 'A'));
             t.edit("IMPRESORAS", "002", 274, std::string(110, 'B'));
         },
         "0200000001",
         "1",
         {"QV", "Comandos de impresora inválidos!"},
         true},
    };
    return cases;
}

class HistoryRefusals : public ::testing::TestWithParam<HistoryRefusalsCase> {};

TEST_P(HistoryRefusals, WithTheirMessagesAndFiles) {
    const HistoryRefusalsCase& c = GetParam();
    HistoryStation t;
    c.setUp(t);
    const auto run = t.printHistory(c.reference, c.kind, static_cast<int>(c.messages.size() / 2));
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    std::size_t from = 0;
    // Each search starts where the last message was found, so several pairs would have to appear
    // in this order. A missing message leaves npos, and the searches after it fail as well.
    for (std::size_t i = 0; i < c.messages.size(); i += 2) {
        from = run.transcript.find(message(c.messages[i], c.messages[i + 1]), from);
        EXPECT_NE(from, std::string::npos) << c.messages[i + 1] << "\n" << run.transcript;
    }
    if (c.messages.empty()) {
        EXPECT_EQ(run.transcript.find("message"), std::string::npos) << run.transcript;
    }
    EXPECT_EQ(fs::exists(t.documents()), c.fileWritten);
    EXPECT_TRUE(t.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryRefusals, ::testing::ValuesIn(historyRefusalsCases()),
                         [](const ::testing::TestParamInfo<HistoryRefusalsCase>& named) {
                             return ostrel::testing::caseName(named.param.name);
                         });

struct SummaryLineCase {
    const char* label;
    const char* amount;
    const char* line;
};

// Lines are 46 characters, so column 45 counts from zero. TOTAL takes 5, 31 blanks follow and "Bs
// 1234,50" takes the last 10. The sign is dropped, so -5.25 prints as 5,25. Nine digits before the
// comma are the most that print: 999999999.99 is shown, while 1000000000.00 leaves the label with
// a blank amount.
const SummaryLineCase kHistorySummaryLinesCases[] = {
    {"TOTAL", "1234.50", "TOTAL                               Bs 1234,50"},
    {"IVA G (12,00%)", "0", "IVA G (12,00%)                         Bs 0,00"},
    {"TOTAL", "-5.25", "TOTAL                                  Bs 5,25"},
    {"EFECTIVO", "999999999.99", "EFECTIVO                       Bs 999999999,99"},
    {"EFECTIVO", "1000000000.00", "EFECTIVO                                      "},
};

void PrintTo(const SummaryLineCase& c, std::ostream* os) { *os << c.label << " " << c.amount; }

class HistorySummaryLines : public ::testing::TestWithParam<SummaryLineCase> {};

TEST_P(HistorySummaryLines, SummaryLinesEndTheAmountAtColumn45) {
    const SummaryLineCase& c = GetParam();
    EXPECT_EQ(forms::printing::summaryLine(c.label, *platform::values::parseDecimal(c.amount)), c.line) << c.amount;
}

INSTANTIATE_TEST_SUITE_P(HistorySummary, HistorySummaryLines, ::testing::ValuesIn(kHistorySummaryLinesCases),
                         ostrel::testing::CaseNamer());

struct PaymentSummaryCase {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;  // type, amount
    const char* received;
    const char* label;  // field 70
    const char* codes;  // field 71
};

void PrintTo(const PaymentSummaryCase& c, std::ostream* os) { *os << c.name; }

// Each code has its own place: EF/ at 0, TC/ at 3, CH/ at 9 and OT at 15, which is why a cheque
// alone starts with nine blanks. Two cash rows give EF/ once. Types 7 and 8, rows with a zero
// amount and a document with nothing received leave both fields blank.
const PaymentSummaryCase kPaymentSummaries[] = {
    {"cash, cash, credit card", {{1, "10.00"}, {1, "5.00"}, {4, "3.00"}}, "18.00", "TARJETA CREDITO", "EF/TC/"},
    {"others", {{6, "1.00"}}, "1.00", "OTROS", "               OT"},
    {"cheque alone", {{2, "1.00"}}, "1.00", "CHEQUES", "         CH/"},
    {"foreign currencies only", {{7, "1.00"}, {8, "2.00"}}, "3.00", "", ""},
    {"zero amounts", {{1, "0.00"}, {3, "0.00"}}, "1.00", "", ""},
    {"nothing received", {{1, "10.00"}}, "0.00", "", ""},
};

class PaymentSummary : public ::testing::TestWithParam<PaymentSummaryCase> {};

TEST_P(PaymentSummary, CountsPaidRowsOfTypesOneToSix) {
    const PaymentSummaryCase& c = GetParam();
    records::Record<FacturasT> doc;
    doc.move(FacturasT::amountReceived, *platform::values::parseDecimal(c.received));
    int n = 1;
    for (const auto& [type, amount] : c.rows) {
        doc.setDigit(FacturasT::paymentRow(n).type, type);
        doc.move(FacturasT::paymentRow(n).amountPaid, *platform::values::parseDecimal(amount));
        ++n;
    }
    forms::common::ValueTable values(600, 50);
    // Old text is planted so that the rows expecting a blank label prove it was cleared, not
    // merely left untouched.
    values.set(70, "STALE");
    forms::printing::fillPaymentSummary(doc, values);
    EXPECT_EQ(std::string(platform::text::trimRight(values.entry(70))), c.label);
    // Only the right side is trimmed, because the blanks before a code give its place.
    EXPECT_EQ(std::string(platform::text::trimRight(values.entry(71))), c.codes);
}

INSTANTIATE_TEST_SUITE_P(HistorySummary, PaymentSummary, ::testing::ValuesIn(kPaymentSummaries),
                         ostrel::testing::CaseNamer());

}  // namespace

namespace {

// The history values of one document built here over the demo's files.
struct HistoryValuePass {
    HistoryValuePass()
        : formatDesk(*station.find("CAJAS", "02")),
          stationDesk(*station.find("CAJAS", "01")),
          company(*station.find("EMPRESAS", "1")),
          user(*station.find("USUARIOS", "1111")) {
        doc = records::Record<FacturasT>(*station.find("FACTURAS-T", "0200000001"));
        // The number 00000077 gives the document a key of its own, so the values come from the
        // lines a test adds and not from those of document 00000001, whose header is borrowed.
        doc.setCode(FacturasT::documentNumber, "00000077");
    }
    void line(int number, const char* price, const char* rate, char groupFlag, const char* quantity = "1.000") {
        records::Record<records::FacturasR> r;
        char n[8];
        // Three digits with leading zeros form the end of the line's key, so key order is number
        // order: 1 becomes 001 and its product L001.
        std::snprintf(n, sizeof n, "%03d", number);
        r.setCode(records::FacturasR::issuingDesk, "02");
        r.setCode(records::FacturasR::documentNumber, "00000077");
        r.setCode(records::FacturasR::lineNumber, n);
        r.setText(records::FacturasR::productCode, std::string("L") + n);
        r.move(records::FacturasR::quantity, *platform::values::parseDecimal(quantity));
        r.move(records::FacturasR::unitPrice, *platform::values::parseDecimal(price));
        r.move(records::FacturasR::taxRate, *platform::values::parseDecimal(rate));
        r.mutableBytes()[records::FacturasR::groupFlag.offset] = groupFlag;
        station.put("HISTORICO-R", r.bytes());
    }
    std::optional<forms::printing::FilledValues> fill(std::string_view decree = "0900") {
        // Clearing first keeps fields of an earlier fill, such as an item that is now left out,
        // from showing up.
        values.clear();
        return forms::printing::fillHistoryValues(
            station.data(), {"0200000077", doc, formatDesk, stationDesk.bytes(), company.bytes(), user, decree},
            values);
    }
    // Trims both sides so that tests do not depend on how a field is aligned; an all-blank field
    // gives an empty text.
    std::string shown(int field) const {
        const std::string s(platform::text::trimRight(values.entry(field)));
        const auto first = s.find_first_not_of(' ');
        return first == std::string::npos ? "" : s.substr(first);
    }

    // Members are initialised in the order they are declared, so station has to stay above the
    // records that the constructor reads from it.
    StationFixture station;
    records::Record<FacturasT> doc;
    records::Record<records::Cajas> formatDesk, stationDesk;
    records::Record<records::Empresas> company;
    std::string user;
    forms::common::ValueTable values{600, 50};
};

TEST(HistoryValues, SkipRuleRateFieldAndLineCounter) {
    HistoryValuePass p;
    p.line(1, "10.00", "16", '0');
    p.line(2, "0.00", "0", '1');  // attached and free: left out when switch 163 is 0
    p.line(3, "0.00", "0", 'A');  // not the character "1": printed
    p.line(4, "5.00", "8", '1');  // priced: printed
    p.line(5, "3.00", "0", '0', "0.500");
    p.doc.move(FacturasT::appliedTaxRate, *platform::values::parseDecimal("12.00"));
    p.formatDesk.setDigit(records::Cajas::quantityDecimals, 0);

    p.stationDesk.setDigit(records::Cajas::dependentLinesPrinted, 0);
    auto filled = p.fill();
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->items, 4);
    EXPECT_EQ(p.shown(102), "L001");
    EXPECT_EQ(p.shown(112), "L003");
    EXPECT_EQ(p.shown(121), "003") << "the counter numbers printed lines only";
    // The rates run 16, 0, 0, 8, 0, so 8.00 wins over the header's 12.00, and the later line
    // without tax does not reset it.
    EXPECT_EQ(p.shown(47), "8.00") << "the rate of the last taxed line";
    EXPECT_EQ(p.shown(134), "") << "a whole quantity below 1 prints blank";
    EXPECT_EQ(p.shown(110), "");

    p.stationDesk.setDigit(records::Cajas::dependentLinesPrinted, 1);
    filled = p.fill();
    EXPECT_EQ(filled->items, 5);
}

TEST(HistoryValues, RateDigitsSummaryLinesAndCustomerFields) {
    HistoryValuePass p;
    p.line(1, "10.00", "0", '0');  // no taxed line: 047 keeps the header's rate
    p.doc.move(FacturasT::appliedTaxRate, *platform::values::parseDecimal("12.00"));
    p.doc.move(FacturasT::servicePercentage, Decimal{0, 0});
    p.doc.move(FacturasT::taxableBase, *platform::values::parseDecimal("1234.50"));
    // The decree's digits 0900 become 09,00 in both tax labels, while field 47 keeps the header's
    // 12.00; the two rates are independent.
    ASSERT_TRUE(p.fill("0900"));
    EXPECT_EQ(p.shown(47), "12.00");
    EXPECT_EQ(p.values.entry(30).substr(0, 15), std::string(15, ' '));
    EXPECT_EQ(p.values.entry(91).substr(0, 46), "BI G (09,00%)                       Bs 1234,50");
    EXPECT_EQ(p.values.entry(92).substr(0, 14), "IVA G (09,00%)");
    EXPECT_EQ(p.shown(53), "ANA MARIA GONZALEZ");
    EXPECT_EQ(p.shown(76), "ANA MARIA GONZALEZ");
    EXPECT_EQ(p.shown(77), "");
    EXPECT_EQ(p.shown(51), "") << "the history document puts the name in 53";
    // Leading zeros of the document number 00000077 are not printed.
    EXPECT_EQ(p.shown(44), "77");
    EXPECT_EQ(p.shown(48), "77");
}

}  // namespace
