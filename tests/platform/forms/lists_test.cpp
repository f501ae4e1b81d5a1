// List views, list boxes and combo boxes driven headless: choosing and
// double-clicking rows, sorting by a column header, picking an entry that
// carries hidden data after its name.
#include <gtest/gtest.h>

#include "platform/forms/driver.h"
#include "platform/forms/runtime.h"
#include "scripted_input.h"

using namespace platform::forms;
using ostrel::testing::ScriptedInput;

namespace {

const char* kForm = R"({
  "form": "frmLista", "width": 300, "height": 200,
  "controls": [
    {"name": "ListViewMesas", "kind": "listView", "id": "0x07000002", "columns": [
      {"header": "MESA", "width": 80}, {"header": "MONTO", "width": 100, "align": "right", "format": "ZZZ.ZZ9,99"}]},
    {"name": "cmbCaja", "kind": "comboBox", "id": "0x07000003"}
  ]})";

class FrmLista : public Program {
public:
    static const EventTable<FrmLista> events;
    std::vector<std::string> trace;

    void frmLista_Opened() {
        Control& list = ctl("ListViewMesas");
        const char* mesas[] = {"M3", "M1", "M2"};
        const long long montos[] = {900, 10000, 2500};  // hundredths
        for (int i = 0; i < 3; ++i) {
            const int row = list.addItem();
            list.setCell(row, 1, mesas[i]);
            list.setCellNumber(row, 2, {montos[i], 2});
        }
        ctl("cmbCaja").addEntry(std::string("CAJA PRINCIPAL") + std::string(86, ' ') + "001");
        ctl("cmbCaja").addEntry(std::string("CAJA BARRA") + std::string(90, ' ') + "002");
    }
    void ListViewMesas_ColumnClick(EventArgs& e) { ctl("ListViewMesas").setSortColumn(e.column); }
    void ListViewMesas_ItemChosen(EventArgs& e) { trace.push_back("item " + std::to_string(e.row)); }
    void ListViewMesas_DblClick() {
        Control& list = ctl("ListViewMesas");
        trace.push_back("dbl " + list.cell(list.selectedRow(), 1));
    }
    void cmbCaja_EntryChosen() { trace.push_back("caja " + ctl("cmbCaja").selectedEntry().substr(100, 3)); }
};

const EventTable<FrmLista> FrmLista::events = {
    {"frmLista", Ev::Opened, &FrmLista::frmLista_Opened},
    {"ListViewMesas", Ev::ColumnClick, &FrmLista::ListViewMesas_ColumnClick},
    {"ListViewMesas", Ev::ItemChosen, &FrmLista::ListViewMesas_ItemChosen},
    {"ListViewMesas", Ev::DblClick, &FrmLista::ListViewMesas_DblClick},
    {"cmbCaja", Ev::EntryChosen, &FrmLista::cmbCaja_EntryChosen},
};

}  // namespace

TEST(FormsLists, ChooseSortAndPick) {
    Catalog catalog;
    catalog.addJson(kForm, "frmLista.json");
    ProgramRegistry programs;
    programs.add<FrmLista>("FRMLISTA");
    Context context;
    Runtime runtime(context, catalog, programs);
    ScriptedInput input({
        [](Driver& d) {
            Control* list = d.find("ListViewMesas");
            EXPECT_EQ(list->rowCount(), 3);
            EXPECT_EQ(list->cell(2, 2), "100,00");
            return d.sort("ListViewMesas", 2);  // by amount, as numbers
        },
        [](Driver& d) {
            Control* list = d.find("ListViewMesas");
            EXPECT_EQ(list->cell(1, 1), "M3");
            EXPECT_EQ(list->cell(3, 1), "M1");
            return d.sort("ListViewMesas", 1);
        },
        [](Driver& d) { return d.dblclick("ListViewMesas", 2); },
        [](Driver& d) {
            EXPECT_FALSE(d.choose("ListViewMesas", 4));
            EXPECT_FALSE(d.pick("cmbCaja", "CAJA NUEVA"));
            return d.pick("cmbCaja", "CAJA BARRA");
        },
        [](Driver& d) { return d.closeWindow(); },
    });
    ASSERT_EQ(runtime.run(input, "frmLista"), Runtime::RunEnd::StartFormClosed);
    EXPECT_TRUE(input.refusals.empty());
    auto* program = dynamic_cast<FrmLista*>(runtime.program("FRMLISTA"));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->trace, (std::vector<std::string>{"item 2", "dbl M2", "caja 002"}));
}
