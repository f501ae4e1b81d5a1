// The print form chosen by the desk printer's model, the table's no-sale
// switch and the desk's designed-layout switch, as a table of cases.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/printing/print_dispatch.h"
#include "tests/support/case_name.h"

namespace {

using forms::common::creditNoteFormFor;
using forms::common::printFormFor;
using forms::common::reprintFormFor;

std::string model20(std::string_view text) { return std::string(text) + std::string(20 - text.size(), ' '); }

struct Case {
    const char* name;
    std::string_view model;  // padded to 20
    bool noSale;
    bool designed;
    const char* form;  // "" = none
    const char* item;
    const char* value;
};

const Case kModelTableCases[] = {
    {"no printer", "<NINGUNA>", false, false, "FRMIMPRIMIRDOCUMENTO", "TIPO-FACTURA", "1"},
    {"no printer, designed layouts", "<NINGUNA>", false, true, "FRMIMPRIMIRDISENADOR", "TIPO-FACTURA", "1"},
    {"no printer, no-sale table", "<NINGUNA>", true, false, "FRMIMPRIMIRDOCUMENTO", "TIPO-FACTURA", "P"},
    {"bixolon 270", "BIXOLON 270", false, false, "FRMIMPRIMIRBIXOLON", "TIPO-FISCAL", "1"},
    {"bixolon 350", "BIXOLON 350", false, true, "FRMIMPRIMIRBIXOLON", "TIPO-FISCAL", "1"},
    {"bixolon 350 on a no-sale table", "BIXOLON 350", true, false, "FRMIMPRIMIRDOCUMENTO", "TIPO-FACTURA", "P"},
    {"dt 230", "DT 230", false, false, "FRMIMPRIMIRDT230", "TIPO-FISCAL", "1"},
    {"pp9", "PP9", false, false, "FRMIMPRIMIRPP9", "TIPO-FISCAL", "1"},
    {"bmc", "BMC", false, false, "FRMIMPRIMIRBMC", "TIPO-FISCAL", "1"},
    {"epson", "EPSON", false, false, "FRMIMPRIMIREPSON", "TIPO-FISCAL", "1"},
    {"bematech", "BEMATECH", false, false, "FRMIMPRIMIRBEMATECH", "TIPO-FISCAL", "1"},
    {"thhka", "THHKA", false, false, "FRMIMPRIMIRBIXOLON", "TIPO-FISCAL", "1"},
    {"tfhka, the other spelling", "TFHKA", false, false, "FRMIMPRIMIRBIXOLON", "TIPO-FISCAL", "1"},
    {"lower case", "epson", false, false, "", "", ""},
    {"more text after the model", "EPSON TM", false, false, "", "", ""},
    {"blank model", "", false, false, "", "", ""},
    {"unknown model on a no-sale table, designed", "XYZ", true, true, "FRMIMPRIMIRDISENADOR", "TIPO-FACTURA", "P"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ModelTable : public ::testing::TestWithParam<Case> {};

TEST_P(ModelTable, ModelTableRowByRow) {
    const Case& c = GetParam();
    const auto chosen = printFormFor(model20(c.model), c.noSale, c.designed);
    if (std::string_view(c.form).empty()) {
        EXPECT_FALSE(chosen) << c.name;
        return;
    }
    ASSERT_TRUE(chosen) << c.name;
    EXPECT_EQ(chosen->form, c.form) << c.name;
    EXPECT_EQ(chosen->item.name, c.item) << c.name;
    EXPECT_EQ(chosen->value, c.value) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PrintDispatch, ModelTable, ::testing::ValuesIn(kModelTableCases),
                         ostrel::testing::CaseNamer());

// The document browsers' credit note: its own table, "TFHKA" through the
// DT 230 form and no row for "THHKA".
struct CreditNoteCase {
    const char* name;
    std::string_view model;
    const char* form;  // "" = none
};

void PrintTo(const CreditNoteCase& c, std::ostream* os) { *os << c.name; }

class CreditNoteTable : public ::testing::TestWithParam<CreditNoteCase> {};

TEST_P(CreditNoteTable, ChoosesTheFiscalForm) {
    const auto form = creditNoteFormFor(model20(GetParam().model));
    if (std::string_view(GetParam().form).empty()) EXPECT_FALSE(form);
    else EXPECT_EQ(form.value_or(""), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Models, CreditNoteTable,
    ::testing::Values(CreditNoteCase{"Bixolon270", "BIXOLON 270", "FRMIMPRIMIRBIXOLON"},
                      CreditNoteCase{"Bixolon350", "BIXOLON 350", "FRMIMPRIMIRBIXOLON"},
                      CreditNoteCase{"Dt230", "DT 230", "FRMIMPRIMIRDT230"},
                      CreditNoteCase{"Pp9", "PP9", "FRMIMPRIMIRPP9"}, CreditNoteCase{"Bmc", "BMC", "FRMIMPRIMIRBMC"},
                      CreditNoteCase{"Epson", "EPSON", "FRMIMPRIMIREPSON"},
                      CreditNoteCase{"Bematech", "BEMATECH", "FRMIMPRIMIRBEMATECH"},
                      CreditNoteCase{"Tfhka", "TFHKA", "FRMIMPRIMIRDT230"}, CreditNoteCase{"ThhkaHasNone", "THHKA", ""},
                      CreditNoteCase{"NoPrinter", "<NINGUNA>", ""}, CreditNoteCase{"LowerCase", "epson", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The reprint: the nine rows decide, but every row that applies prints
// through the non-fiscal form, with "P" on a no-sale table.
struct ReprintCase {
    const char* name;
    std::string_view model;
    bool noSale, designed, history;
    const char* form;  // "" = nothing printed
    const char* kind;
};

void PrintTo(const ReprintCase& c, std::ostream* os) { *os << c.name; }

class ReprintTable : public ::testing::TestWithParam<ReprintCase> {};

TEST_P(ReprintTable, PrintsNonFiscallyWhereARowApplies) {
    const ReprintCase& c = GetParam();
    const auto chosen = reprintFormFor(model20(c.model), c.noSale, c.designed, c.history);
    if (std::string_view(c.form).empty()) {
        EXPECT_FALSE(chosen);
        return;
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->form, c.form);
    EXPECT_EQ(chosen->item.name, "TIPO-FACTURA");
    EXPECT_EQ(chosen->value, c.kind);
}

constexpr std::string_view kRows[] = {"<NINGUNA>", "BIXOLON 270", "BIXOLON 350", "DT 230", "PP9",
                                      "BMC",       "EPSON",       "BEMATECH",    "THHKA"};

std::vector<ReprintCase> reprintCases() {
    static std::vector<std::string> names;
    std::vector<ReprintCase> cases;
    names.reserve(200);
    for (std::string_view model : kRows)
        for (const bool noSale : {false, true})
            for (const bool designed : {false, true}) {
                std::string name(model);
                std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                names.push_back(name + (noSale ? "NoSale" : "") + (designed ? "Designed" : ""));
                cases.push_back({names.back().c_str(), model, noSale, designed, false,
                                 designed ? "FRMIMPRIMIRDISENADOR" : "FRMIMPRIMIRDOCUMENTO", noSale ? "P" : "1"});
            }
    cases.push_back({"TfhkaPrintsNothing", "TFHKA", false, false, false, "", ""});
    cases.push_back({"TfhkaOnANoSaleTable", "TFHKA", true, false, false, "FRMIMPRIMIRDOCUMENTO", "P"});
    cases.push_back({"UnknownModel", "XYZ", false, false, false, "", ""});
    cases.push_back({"HistoryDocument", "BIXOLON 350", false, false, true, "FRMIMPRIMIRDOCUMENTOH", "1"});
    cases.push_back({"HistoryDesigned", "<NINGUNA>", true, true, true, "FRMIMPRIMIRDISENADOR", "P"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, ReprintTable, ::testing::ValuesIn(reprintCases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
