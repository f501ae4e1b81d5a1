// The print form chosen by the desk printer's model, the table's no-sale
// switch and the desk's designed-layout switch, as a table of cases.
#include <gtest/gtest.h>

#include <string>

#include "forms/common/printing/print_dispatch.h"

namespace {

using forms::common::printFormFor;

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

TEST(PrintDispatch, ModelTableRowByRow) {
    const Case cases[] = {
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
    for (const Case& c : cases) {
        const auto chosen = printFormFor(model20(c.model), c.noSale, c.designed);
        if (std::string_view(c.form).empty()) {
            EXPECT_FALSE(chosen) << c.name;
            continue;
        }
        ASSERT_TRUE(chosen) << c.name;
        EXPECT_EQ(chosen->form, c.form) << c.name;
        EXPECT_EQ(chosen->item.name, c.item) << c.name;
        EXPECT_EQ(chosen->value, c.value) << c.name;
    }
}

}  // namespace
