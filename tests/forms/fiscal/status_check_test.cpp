// The fiscal status check: the reading rule of the answer file as a table,
// and frmStatusFiscal asking the stand-in, directly and through the relay.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>

#include "forms/common/fiscal/fiscal_status.h"
#include "records/items/invoicing.h"
#include "records/items/startup.h"
#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"

namespace {

using forms::common::readyAnswer;
using ostrel::testing::FiscalStation;

// Pads with blanks to 40 characters, and would cut a longer text to 40.
std::string line40(std::string text) {
    text.resize(40, ' ');
    return text;
}

struct ReadyCase {
    const char* name;
    // No value stands for a file that is not there, which answers '0'; a file that is there but
    // empty answers '1'.
    std::optional<std::string> bytes;
    char answer;
};

// Counted from 1, the "4" is character 8 and the "0" character 12, the two positions the rule
// reads after TRUE. The table below uses this string while it is being built, so it has to stay
// above it.
const std::string kReady = line40("TRUE   4   0");

// One bad line spoils the whole answer. The short row has 11 characters and so lacks character 12.
// A CR LF that ends the last line opens no new one, but a second CR LF adds an empty line, which
// fails for the same reason.
const ReadyCase kFiscalStatusLinesCases[] = {
    {"no file", std::nullopt, '0'},
    {"empty file", std::string(), '1'},
    {"one ready line", kReady + "\r\n", '1'},
    {"ready without line end", kReady, '1'},
    {"printer code 1 and status 1", line40("TRUE   1   1") + "\r\n", '1'},
    {"FALSE", line40("FALSE") + "\r\n", '0'},
    {"character 8 not 4 or 1", line40("TRUE   5   0") + "\r\n", '0'},
    {"character 12 not 0 or 1", line40("TRUE   4   2") + "\r\n", '0'},
    {"a line shorter than 12", "TRUE   4   \r\n", '0'},
    {"a trailing empty line", kReady + "\r\n\r\n", '0'},
    {"a bad second line", kReady + "\r\n" + line40("TRUE   4   9") + "\r\n", '0'},
    {"over 40 characters, the rest ignored", kReady + "XXXX\r\n", '1'},
    {"lower case", line40("true   4   0") + "\r\n", '0'},
};

void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }

class FiscalStatusLines : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(FiscalStatusLines, EachLineMustReadReady) {
    const ReadyCase& c = GetParam();
    EXPECT_EQ(readyAnswer(c.bytes), c.answer) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FiscalStatusRule, FiscalStatusLines, ::testing::ValuesIn(kFiscalStatusLinesCases),
                         ostrel::testing::CaseNamer());

class StatusCheck : public ::testing::Test, public FiscalStation {
protected:
    // The form gives its result through the shared item and not through a message, so that is what
    // is read back after the run.
    std::string check() {
        const auto run = station.run("", "frmStatusFiscal");
        EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
        return std::string(station.item(records::items::kRespuestaFiscal).view());
    }
};

TEST_F(StatusCheck, AsksTheOwnPrinterAndReadsOnlyAFreshAnswer) {
    const auto printer = ownPrinter();
    EXPECT_EQ(check(), "1");
    // Checked after the first request, while the list holds that request alone. The extra
    // parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(commands(),
              (std::vector<std::string>{"DELSE.BAT", "BIXOLON.EXE ReadFpStatus() > x.lst", "BUSCARSE.BAT"}));
    std::ofstream(printer / "ESCENARIO.TXT") << "NO LISTA\n";
    EXPECT_EQ(check(), "0");
    // A ready answer left by an earlier request is not taken for the printer's.
    std::ofstream(printer / "ESCENARIO.TXT") << "SIN RESPUESTA\n";
    std::ofstream(printer / "Status_Error.txt") << line40("TRUE   4   0") << "\r\n";
    EXPECT_EQ(check(), "0");
}

// ownPrinter is not called here, so there is nothing to answer the request, and silence must read
// as '0'.
TEST_F(StatusCheck, NoPrinterOnTheStationIsNotReady) { EXPECT_EQ(check(), "0"); }

TEST(StatusCheckRelay, GoesThroughTheRelayWhenTheDeskSendsThere) {
    FiscalStation s("FISC01");
    std::string desk(s.station.item(records::items::kReg07Par).view());
    // The same relay switch that the other tests edit in CAJAS at 246, set here in the shared desk
    // record that the form runs with.
    desk[246] = '1';
    s.station.item(records::items::kReg07Par).set(desk);
    EXPECT_EQ(s.station.run("", "frmStatusFiscal").exitStatus, 0);
    EXPECT_EQ(s.station.item(records::items::kRespuestaFiscal).text(), "1");
    // The question stands second, as in the direct sequence above; here CLIENT carries it in place
    // of BIXOLON.EXE.
    EXPECT_EQ(s.commands()[1], "CLIENT FISC01 #ReadFpStatus() > x.lst");
    EXPECT_NE(s.journal("FISC01").find(" ESTACION ReadFpStatus - lista"), std::string::npos) << s.journal("FISC01");
}

}  // namespace
