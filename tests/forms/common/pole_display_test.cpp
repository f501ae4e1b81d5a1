// The pole display: the condition, the commands each operation runs (in
// order, waited for or started) and the 40-character line left in the
// station's display file, for both product-line variants and the amount to
// pay.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/printing/pole_display.h"
#include "platform/run/recording_runner.h"
#include "platform/values/decimal.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace {

using platform::run::RunMode;
using platform::values::parseDecimal;
using records::Cajas;
using records::Empresas;
using records::PedidosR;
using records::PedidosT;
using records::Productos;
using records::Record;

using Commands = std::vector<std::pair<RunMode, std::string>>;

// Runs the display operations against a runner that records commands, and reads back the file they
// leave. Members initialise in declaration order: the paths need the directory, and the runner
// needs the paths.
class PoleDisplay : public ::testing::Test {
protected:
    PoleDisplay() : paths(platform::data::StationPaths::make(dir.path(), "CAJA1")), runner(paths) {}

    // Keeps mode and command line of each recorded command, in the order run, so that a test can
    // compare the whole sequence at once.
    Commands commands() const {
        Commands seen;
        for (const auto& c : runner.commands()) seen.emplace_back(c.mode, c.line);
        return seen;
    }
    std::string displayFile() const {
        // Binary mode keeps the closing CR LF as written, so the tests can check it. A file that
        // does not exist reads as an empty string.
        std::ifstream in(paths.localRoot / "RORIRERUZIV" / "VISOR.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Shows a product line: the price and name of the product, the line's
    // quantity, the header's total, and the desk's variant switch.
    std::string productLine(int variant, std::string_view quantity, std::string_view price, std::string_view total,
                            std::string_view name = "REFRESCO") {
        Record<Productos> product;
        product.setText(Productos::productName, name);
        // The parsed value is dereferenced unchecked, so the texts in the case tables have to be
        // valid numbers.
        product.move(Productos::price1WithTax, *parseDecimal(price));
        Record<PedidosR> line;
        line.move(PedidosR::quantity, *parseDecimal(quantity));
        Record<PedidosT> header;
        header.move(PedidosT::total, *parseDecimal(total));
        Record<Cajas> desk;
        // Variant 1 shows the quantity before the price, variant 0 the header's total in brackets.
        desk.setDigit(Cajas::poleDisplayLine, variant);
        forms::common::IMPRIMERENGLONVISOR(runner, paths, product, line, header, desk);
        return displayFile();
    }
    std::string amountLine(std::string_view amount) {
        Record<PedidosT> header;
        header.move(PedidosT::total, *parseDecimal(amount));
        // The operation takes the raw bytes of the total field, not a decimal, so the amount
        // passes through the record first.
        forms::common::IMPRIMETOTALVISOR(runner, paths, header.bytesOf(PedidosT::total));
        return displayFile();
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::StationPaths paths;
    platform::run::RecordingRunner runner;
};

struct InUseCase {
    int perStation;
    int deskSwitch;
    std::string stationOptions;
    bool inUse;
};

const InUseCase kPoleDisplayInUseCases[] = {
    {1, 0, "S", true},  {1, 1, "N", false},  // the station's answer decides, whatever the desk says
    {1, 1, "s", false}, {1, 1, "", false},   // exact and case-sensitive; missing reads no
    {0, 1, "N", true},  {0, 0, "S", false},  // otherwise the desk's switch, the station's answer ignored
};

// Spells out the missing answer and the lowercase one, which would otherwise be invisible or
// easily taken for "S" in a case's name.
void PrintTo(const InUseCase& c, std::ostream* os) {
    *os << "per station " << c.perStation << " desk switch " << c.deskSwitch << " station answer "
        << (c.stationOptions.empty()  ? "missing"
            : c.stationOptions == "s" ? "lowercase s"
                                      : c.stationOptions);
}

class PoleDisplayInUse : public PoleDisplay, public ::testing::WithParamInterface<InUseCase> {};

TEST_P(PoleDisplayInUse, InUseByStationAnswerOrDeskSwitch) {
    const InUseCase& c = GetParam();
    Record<Empresas> company;
    company.setDigit(Empresas::perStation, c.perStation);
    Record<Cajas> desk;
    desk.setDigit(Cajas::poleDisplay, c.deskSwitch);
    EXPECT_EQ(forms::common::poleDisplayInUse(company, desk, c.stationOptions), c.inUse)
        << c.perStation << c.deskSwitch << c.stationOptions;
}

INSTANTIATE_TEST_SUITE_P(PoleDisplay, PoleDisplayInUse, ::testing::ValuesIn(kPoleDisplayInUseCases),
                         ostrel::testing::CaseNamer());

TEST_F(PoleDisplay, IdleMessageRunsBothBatchFilesAndTouchesNoFile) {
    forms::common::IMPRIMEMENSAJEVISOR(runner);
    // Both batch files are waited for, the first finishing before the second runs.
    EXPECT_EQ(commands(), (Commands{{RunMode::Wait, "RVISOR.BAT"}, {RunMode::Wait, "MENSAJE.BAT"}}));
    // The folder of the display file is not even created, so the idle message leaves no line
    // behind.
    EXPECT_FALSE(std::filesystem::exists(paths.localRoot / "RORIRERUZIV"));
}

TEST_F(PoleDisplay, ProductLineIsWrittenBeforeTheDisplayCommandStarts) {
    std::string seenBySend;
    // The hook runs at the moment VISOR.BAT is launched and copies the file as it stands then.
    // That command is started and not waited for, so the line has to be complete on disk
    // beforehand; written afterwards, it would leave seenBySend empty.
    runner.onProgram("VISOR.BAT", [&](const platform::run::CommandLine&) {
        seenBySend = displayFile();
        return 0;
    });
    const std::string line = productLine(1, "2", "5.50", "15.50");
    // Two halves of 20 characters: "CANT: 02 PVP: " is 14 and the price right-aligned in 6 makes
    // 20, then the name padded to 20. CR LF follows outside the 40.
    EXPECT_EQ(line, "CANT: 02 PVP:   5,50REFRESCO            \r\n");
    EXPECT_EQ(seenBySend, line);
    EXPECT_EQ(commands(), (Commands{{RunMode::Wait, "RVISOR.BAT"}, {RunMode::Start, "VISOR.BAT"}}));
}

struct ProductLineCase {
    int variant;
    std::string quantity, price, total, name;
    std::string shown;
};

// Figures have fixed widths and lose their high digits when too long. Variant 1 gives the price
// three integer positions, so 1234.50 shows 234,50; variant 0 has room for 1234,50 but cuts the
// total 123456.75 to 3456,75. A negative total shows without its sign.
const ProductLineCase kPoleDisplayProductLinesCases[] = {
    {1, "2", "5.50", "15.50", "REFRESCO", "CANT: 02 PVP:   5,50REFRESCO            "},
    {0, "2", "5.50", "15.50", "REFRESCO", "(  15,50)       5,50REFRESCO            "},
    // Only the tens and units of the quantity, never its decimals.
    {1, "12", "5.50", "0", "X", "CANT: 12 PVP:   5,50X                   "},
    {1, "125", "5.50", "0", "X", "CANT: 25 PVP:   5,50X                   "},
    {1, "0.750", "5.50", "0", "X", "CANT: 00 PVP:   5,50X                   "},
    // A price's thousands show in the total variant only; a total keeps its last four integers.
    {1, "1", "1234.50", "0", "X", "CANT: 01 PVP: 234,50X                   "},
    {0, "1", "1234.50", "123456.75", "X", "(3456,75)    1234,50X                   "},
    {0, "1", "0", "-15.50", "X", "(  15,50)       0,00X                   "},
    // A long name is cut after 20 characters.
    {0, "1", "1", "1", "PARRILLA MIXTA PARA DOS PERSONAS", "(   1,00)       1,00PARRILLA MIXTA PARA "},
};

// The name is cut to 8 characters to keep case names short; the figures before it tell the rows
// apart.
void PrintTo(const ProductLineCase& c, std::ostream* os) {
    *os << "variant " << c.variant << " quantity " << c.quantity << " price " << c.price << " total " << c.total << " "
        << c.name.substr(0, 8);
}

class PoleDisplayProductLines : public PoleDisplay, public ::testing::WithParamInterface<ProductLineCase> {};

TEST_P(PoleDisplayProductLines, ProductLineLayouts) {
    const ProductLineCase& c = GetParam();
    EXPECT_EQ(productLine(c.variant, c.quantity, c.price, c.total, c.name), c.shown + "\r\n")
        << c.variant << " " << c.quantity << " " << c.price << " " << c.total;
}

INSTANTIATE_TEST_SUITE_P(PoleDisplay, PoleDisplayProductLines, ::testing::ValuesIn(kPoleDisplayProductLinesCases),
                         ostrel::testing::CaseNamer());

struct AmountCase {
    const char* amount;
    const char* shown;  // positions 0-11: nine integer positions, the comma, two decimals
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << ostrel::testing::signsSaid(c.amount); }

class PoleDisplayAmounts : public PoleDisplay, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(PoleDisplayAmounts, AmountToPayLayouts) {
    const AmountCase& c = GetParam();
    // The amount's 12 positions and 8 blanks fill the first 20 characters, and the caption fills
    // the other 20. This call also runs the commands that the next two checks look at.
    EXPECT_EQ(amountLine(c.amount), std::string(c.shown) + "        TOTAL A CANCELAR...:\r\n") << c.amount;
    // The waited command comes first and the display command last, the same frame as for a product
    // line.
    EXPECT_EQ(commands().front(), (std::pair{RunMode::Wait, std::string("RVISOR.BAT")}));
    EXPECT_EQ(commands().back(), (std::pair{RunMode::Start, std::string("VISOR.BAT")}));
}

// Nine integer positions are kept from the right: 1000000000 has ten digits, loses its 1 and shows
// 0,00, and 1234567890.12 shows 234567890,12. The sign is dropped, so -15.50 and 15.50 give the
// same line.
INSTANTIATE_TEST_SUITE_P(PoleDisplay, PoleDisplayAmounts,
                         ::testing::Values(AmountCase{"0", "        0,00"}, AmountCase{"15.50", "       15,50"},
                                           AmountCase{"-15.50", "       15,50"},
                                           AmountCase{"1000000000", "        0,00"},
                                           AmountCase{"1234567890.12", "234567890,12"}),
                         ostrel::testing::CaseNamer());

}  // namespace
