// frmVr driven headless as the start form over a company record of its own:
// the boxes show the file, "Actualizar" rewrites the three values in the file
// and in REG-EMP-PAR and nothing else, and what the record cannot keep as
// typed (negative, too large) is refused before anything is written.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/data/indexed_file.h"
#include "records/empresas.h"
#include "records/items/startup.h"
#include "records/record.h"
#include "tests/forms/authorization/user_records.h"
#include "tests/support/case_name.h"
#include "tests/support/station_fixture.h"

namespace {

using ostrel::testing::StationFixture;
using records::Empresas;
using records::items::kRegEmpPar;

// The three values the dialog edits are 36.45, 1234.50 and 40.12, given as whole digits with two
// decimals. The other fields, among them a negative adjustment of -1.00, are filled so that a
// rewrite that disturbs them shows up when the whole record is compared.
std::string company() {
    records::Record<Empresas> r;
    r.setCode(Empresas::companyCode, "1");
    r.setText(Empresas::companyName, "RESTAURANT LA PRUEBA");
    r.setText(Empresas::pictureFolder, "IMAGENES\\");
    r.move(Empresas::referenceValue, {3645, 2});
    r.move(Empresas::currency1ExchangeFactor, {123450, 2});
    r.move(Empresas::currency2ExchangeFactor, {4012, 2});
    r.move(Empresas::equivalentAdjustment, {-100, 2});
    r.mutableBytes()[Empresas::perStation.offset] = '1';
    return std::string(r.bytes());
}

// The record with the three values replaced by these digit texts.
std::string companyWith(std::string_view reference, std::string_view factor1, std::string_view factor2) {
    // Each value takes eleven digits, the last two being decimals: 36.45 is 00000003645. The texts
    // passed in must be exactly eleven characters long, because replace would otherwise shift the
    // fields behind them.
    std::string r = company();
    r.replace(1403, 11, reference);
    r.replace(1391, 11, factor1);
    r.replace(1521, 11, factor2);
    return r;
}

class FrmVrTest : public ::testing::Test {
protected:
    // File and shared item begin with the same record, so a difference found in either one
    // afterwards comes from the dialog.
    FrmVrTest() : station({.demo = false}) {
        station.load("EMPRESAS", {company()});
        station.item(kRegEmpPar).set(company());
    }

    ostrel::testing::StationRun dialog(std::string_view script) { return station.run(script, "frmVr"); }
    // A record that is not there reads as an empty text, which makes a comparison fail instead of
    // ending the test run.
    std::string file() { return station.find("EMPRESAS", "1").value_or(""); }
    std::string shared() { return station.item(kRegEmpPar).text(); }

    StationFixture station;
};

TEST_F(FrmVrTest, ShowsTheFileAndSavesTheThreeValuesIntoFileAndStation) {
    // The script never clicks btnActualizar: the Enter after each box moves on and the last one
    // saves. 1.234,56 is stored as 123456, 42,005 is cut to 42.00 and stored as 4200, and 40,5
    // becomes 4050.
    const auto run = dialog("expect-text txtVr 36,45\nexpect-text txtFc 1.234,50\nexpect-text txtFc2 40,12\n"
                            "clear txtVr\ntype txtVr 1.234,56\nkey Enter\n"
                            "clear txtFc\ntype txtFc 42,005\nkey Enter\n"
                            "clear txtFc2\ntype txtFc2 40,5\nkey Enter\n"
                            "key Enter\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(run.transcript, "open FRMVR\nclose FRMVR\n");
    // The whole records are compared, which also proves that the other fields kept their bytes.
    const std::string expected = companyWith("00000123456", "00000004200", "00000004050");
    EXPECT_EQ(file(), expected);
    EXPECT_EQ(shared(), expected);
}

class FrmVrLeaving : public FrmVrTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FrmVrLeaving, SavesNothingWhateverWasTyped) {
    // One value is finished with Enter and another is still being typed when the form is left, so
    // neither may have been saved on the way.
    const auto run = dialog(std::string("clear txtVr\ntype txtVr 99\nkey Enter\ntype txtFc 7\n") + GetParam());
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_EQ(file(), company());
    EXPECT_EQ(shared(), company());
}

INSTANTIATE_TEST_SUITE_P(Ways, FrmVrLeaving, ::testing::Values("key Esc\n", "click btnSalir\n", "close-window\n"),
                         ostrel::testing::CaseNamer());

struct Refused {
    const char* box;
    const char* typed;
    const char* message;
};

// The case is named by its box and by the sign of the value, since what is not negative in this
// table is too large.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.box << (c.typed[0] == '-' ? " negative" : " too large"); }

// -0,01 is the smallest amount below zero, and 1234567890 has ten whole digits where the field
// holds nine.
const Refused kRefused[] = {
    {"txtVr", "-0,01", "Valor referencial no puede ser negativo!"},
    {"txtFc2", "-5,00", "Factor de cambio divisa 2 no puede ser negativo!"},
    {"txtFc", "1234567890", "Factor de cambio divisa 1 no puede pasar de 999.999.999,99!"},
};

class FrmVrRefused : public FrmVrTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(FrmVrRefused, ValuesTheRecordCannotKeepAreRefusedAndTheFormStays) {
    const Refused& c = GetParam();
    const std::string box = c.box;
    // After the message is answered the form must still be open, so the script has to leave it by
    // btnSalir. File and item are compared only after that, which shows that leaving does not save
    // the refused value either.
    const auto run = dialog("clear " + box + "\ntype " + box + " " + c.typed + "\nclick btnActualizar\n" +
                            "expect-message " + c.message + "\nanswer ok\nexpect-form frmVr\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    EXPECT_NE(run.transcript.find("style=16 title=\"QV\""), std::string::npos) << run.transcript;
    EXPECT_EQ(file(), company());
    EXPECT_EQ(shared(), company());
}

INSTANTIATE_TEST_SUITE_P(Values, FrmVrRefused, ::testing::ValuesIn(kRefused), ostrel::testing::CaseNamer());

TEST_F(FrmVrTest, WithoutACompanyRecordTheBoxesShowZeroAndSavingIsRefused) {
    // Replaces the loaded record with an empty file, while the shared item still holds the
    // company. The boxes show 0,00, so they are filled from the file and not from the item.
    station.load("EMPRESAS", {});
    const auto run = dialog("expect-text txtVr 0,00\nexpect-text txtFc 0,00\nexpect-text txtFc2 0,00\n"
                            "clear txtVr\ntype txtVr 10\nclear txtFc\ntype txtFc 20\nclear txtFc2\ntype txtFc2 30\n"
                            "click btnActualizar\nexpect-message Error en Empresas\nanswer ok\n"
                            "expect-form frmVr\nclick btnSalir\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    // Saving must not add a record where there was none.
    EXPECT_FALSE(station.find("EMPRESAS", "1"));
    // The item keeps its old values here, unlike the case of a locked record below, where it takes
    // the new ones.
    EXPECT_EQ(shared(), company());
}

// Zero is neither negative nor too large: it is accepted and stored as eleven zeros, and the two
// values left alone keep their digits.
TEST_F(FrmVrTest, ZeroIsKeptForACurrencyNotInUse) {
    const auto run = dialog("clear txtFc2\ntype txtFc2 0\nclick btnActualizar\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics;
    const std::string expected = companyWith("00000003645", "00000123450", "00000000000");
    EXPECT_EQ(file(), expected);
    EXPECT_EQ(shared(), expected);
}

// Another station holds the company record: the rewrite is told in the data
// layer's words (the file and the cause), once.
TEST_F(FrmVrTest, ARefusedRewriteIsReportedAndTheStationKeepsTheNewValues) {
    // A copy of the same data context under another station name, so that its lock counts as held
    // by somebody else.
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile held(other, "EMPRESAS");
    ASSERT_TRUE(held.open(platform::data::OpenMode::Update).ok());
    // The record is set first because the read below finds its record by the key in that area.
    held.setRecord(company());
    // The lock has to last through the whole run, so the file stays open until the dialog has
    // ended.
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());

    const auto run = dialog("clear txtVr\ntype txtVr 50\nclick btnActualizar\n"
                            "expect-message Problemas al grabar EMPRESAS: registro 1 bloqueado por otra estación "
                            "(99)!\nanswer ok\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // A single box: the form must not add a second message of its own to that of the data layer.
    EXPECT_EQ(ostrel::testing::boxTexts(run).size(), 1u) << run.transcript;
    EXPECT_TRUE(held.close().ok());
    EXPECT_EQ(file(), company());
    // The item holds the typed 50 as 5000 although the file kept 36.45; the two differ after a
    // refused rewrite.
    EXPECT_EQ(shared(), companyWith("00000005000", "00000123450", "00000004012"));
}

TEST(FrmVrAtLogin, TheValuesTypedAfterTheLoginReachTheCompanyRecordAndTheStation) {
    StationFixture station;  // the demo restaurant
    // With the digit for this dialog at 1, the script expects frmVr between the login and the
    // choice of a table.
    station.put("USUARIOS", authtest::user({.code = "5151",
                                            .name = "VERONICA PAEZ",
                                            .digits = {{records::Usuarios::referenceValueDialog, '1'},
                                                       {records::Usuarios::rightLeaveOrder, '1'}}}));
    const auto run = station.run("clock 20261214 08000000\n"
                                 "type txtClave 5151\nclick btnAceptar\n"
                                 "expect-form frmVr\nclear txtVr\ntype txtVr 40,25\nclick btnActualizar\n"
                                 "expect-form frmEscogerMesa\nclick btnSalir\nanswer yes\n");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const auto saved = station.find("EMPRESAS", "1");
    // Stops here if the record is missing, before saved is dereferenced.
    ASSERT_TRUE(saved);
    // Only the eleven digits of the reference value are compared, because the demo record is not
    // the one company() builds. 40,25 is stored as 4025.
    EXPECT_EQ(saved->substr(1403, 11), "00000004025");
    EXPECT_EQ(station.item(kRegEmpPar).read(1403, 11), "00000004025");
}

}  // namespace
