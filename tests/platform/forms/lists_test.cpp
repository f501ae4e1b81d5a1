// List views, list boxes and combo boxes driven headless: choosing and
// double-clicking rows, sorting by a column header, picking an entry that
// carries hidden data after its name.
#include <gtest/gtest.h>

#include "platform/forms/driver.h"
#include "platform/forms/list_row.h"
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
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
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

// What a window would redraw of the list: its row count at each notice.
struct ListNotices : Observer {
    std::vector<int> rows;
    void controlChanged(Control& c) override {
        if (c.name() == "ListViewMesas") rows.push_back(c.rowCount());
    }
};

// A procedure filling or sorting a list is one notice when it returns, not
// one per row or cell; a change made outside any procedure is told at once.
TEST(FormsLists, RowChangesOfAProcedureAreToldOnceWhenItReturns) {
    Catalog catalog;
    catalog.addJson(kForm, "frmLista.json");
    ProgramRegistry programs;
    programs.add<FrmLista>("FRMLISTA");
    Context context;
    Runtime runtime(context, catalog, programs);
    ListNotices notices;
    runtime.addObserver(&notices);
    std::vector<int> afterOpening;
    ScriptedInput input({
        [&](Driver& d) {
            afterOpening = notices.rows;
            return d.sort("ListViewMesas", 2);
        },
        [&](Driver& d) {
            Control* list = d.find("ListViewMesas");
            list->setCell(list->addItem(), 1, "M4");
            return d.closeWindow();
        },
    });
    ASSERT_EQ(runtime.run(input, "frmLista"), Runtime::RunEnd::StartFormClosed);
    EXPECT_EQ(afterOpening, std::vector<int>{3});
    EXPECT_EQ(notices.rows, (std::vector<int>{3, 3, 4, 4}));  // opened, sorted, the row, its cell
}

// A row keeps its cells in one buffer: a cell written again, longer, shorter
// or empty, leaves its neighbours as they were, and a list without columns
// of its own grows its rows to the cell written.
TEST(FormsLists, CellsWrittenAgainLeaveTheirNeighbours) {
    ListRow row(3);
    row.setCell(2, "100,00");
    row.setCell(1, "M1");
    row.setCell(3, "EF/TD/");
    for (std::string_view text : {"MESA PRINCIPAL DEL SALON", "", "9", "100.000,00"}) {
        row.setCell(2, text);
        EXPECT_EQ(row.cell(1), "M1");
        EXPECT_EQ(row.cell(2), text);
        EXPECT_EQ(row.cell(3), "EF/TD/");
    }
    EXPECT_EQ(row.cell(4), "");
    row.setCell(5, "OT");
    EXPECT_EQ(row.columns(), 5);
    EXPECT_EQ(row.cell(3), "EF/TD/");
    EXPECT_EQ(row.cell(4), "");
    EXPECT_EQ(row.cell(5), "OT");
}
