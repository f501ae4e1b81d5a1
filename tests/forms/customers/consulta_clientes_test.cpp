// The customer look-up: the opening list up to the desk's limit (its count
// passing from 999 to 0), the contains-search as a table of search texts,
// the choice, "&Aceptar" without a row, "&Salir", Esc in the search box and
// elsewhere, and sorting by a column.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "forms/payment/customer_search.h"
#include "tests/forms/customers/customer_station.h"
#include "tests/support/case_name.h"

namespace {

using namespace customertest;

// Fills the 50-character name to its end. Shorter names are padded with blanks, so this is the one
// name in the list that a search for a blank does not find.
const std::string kFiftyWithoutBlank(50, 'X');

// Eight customers picked to differ in one respect each: A2 and A7 by one blank or two between the
// words, A4 by its lower case, A6 by status '1' and A8 by another status, '*'.
class LookUp : public ::testing::Test {
protected:
    LookUp() {
        // This load takes the place of the customers the station starts with; the row counts below
        // rest on these eight alone.
        station.load("CLIENTES", {customer({"A1", "JUAN PEREZ", ' ', "0414-1"}), customer({"A2", "ANA MARIA LOPEZ"}),
                                  customer({"A3", "MARIA JUAN"}), customer({"A4", "juan gomez"}),
                                  customer({"A5", kFiftyWithoutBlank}), customer({"A6", "CARLOS JUAN", '1'}),
                                  customer({"A7", "ANA  MARIA"}), customer({"A8", "PEDRO *", '*'})});
    }
    CustomerStation station;
};

struct Search {
    const char* text;
    std::vector<const char*> codes;
};

// The results fit a text that counts up to its first two blanks in a row. "ANA  MARIA" searches
// for "ANA" and finds A2 as well as A7, and "  JUAN" is left with nothing and searches like the
// empty text. A single leading blank does count: " JUAN" finds A3, where it follows MARIA, but not
// A1, where it opens the name.
const Search kLookUpSearchCases[] = {
    {"", {"A1", "A2", "A3", "A4", "A7", "A8"}},  // a blank: every name shorter than 50
    {"  JUAN", {"A1", "A2", "A3", "A4", "A7", "A8"}},
    {" JUAN", {"A3"}},
    {"ANA MARIA", {"A2"}},
    {"ANA  MARIA", {"A2", "A7"}},
    {"JUAN", {"A1", "A3"}},
    {"juan", {"A4"}},
    {"PEREZ", {"A1"}},
    {"XXXXX", {"A5"}},
    {"NADIE", {}},
};

// Runs of blanks said in words: "  JUAN" is "2 blanks JUAN".
void PrintTo(const Search& c, std::ostream* os) {
    const std::string text = c.text;
    if (text.empty()) *os << "blank";
    for (std::size_t at = 0; at < text.size();) {
        // A run that reaches the end of the text gives npos, which min brings back to the size. On
        // a character that is no blank, end equals at, and the other branch prints it and moves on
        // by one.
        const std::size_t end = std::min(text.find_first_not_of(' ', at), text.size());
        if (end > at) {
            *os << ' ' << end - at << " blanks ";
            at = end;
        } else {
            *os << text[at++];
        }
    }
}

class LookUpSearch : public LookUp, public ::testing::WithParamInterface<Search> {};

// Checks the number of rows first and then the code of each, so a customer too many, one missing
// or a changed order all fail.
TEST_P(LookUpSearch, NamesByteForByteLeavingOutStatusOne) {
    const Search& c = GetParam();
    // The quotes keep leading and double blanks part of the typed text.
    std::string script = std::string("type txtBusqueda \"") + c.text + "\"\nkey Enter\nkey Enter\n" +
                         "expect-rows ListViewConsultaClientes " + std::to_string(c.codes.size()) + "\n";
    // Rows and columns in the script count from one, hence i + 1; column 1 is the code.
    for (std::size_t i = 0; i < c.codes.size(); ++i)
        script += "expect-cell ListViewConsultaClientes " + std::to_string(i + 1) + " 1 " + c.codes[i] + "\n";
    const auto r = station.lookUp(script + "click btnSalir\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(LookUp, LookUpSearch, ::testing::ValuesIn(kLookUpSearchCases), ostrel::testing::CaseNamer());

class LookUpOpening : public LookUp, public ::testing::WithParamInterface<int> {};

// The opening list does not look at the status: with a limit of 10 all eight customers are listed,
// A6 among them, though the search leaves it out.
TEST_P(LookUpOpening, ListsTheFirstCustomersUpToTheDesksLimitStatusNotLooked) {
    const int limit = GetParam();
    // Writes the shared items a second time, over those the constructor set, and must come before
    // the form opens.
    presetItems(station.items(), {.listLimit = limit});
    const auto rows = std::min(limit, 8);
    std::string script = "expect-rows ListViewConsultaClientes " + std::to_string(rows) + "\n";
    // With a limit of 0 the list is empty and has no first row to compare.
    if (rows > 0)
        script += "expect-cell ListViewConsultaClientes 1 1 A1\nexpect-cell ListViewConsultaClientes 1 2 JUAN "
                  "PEREZ\nexpect-cell ListViewConsultaClientes 1 3 0414-1\n";
    const auto r = station.lookUp(script + "click btnSalir\n");
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(LookUp, LookUpOpening, ::testing::Values(0, 3, 10),
                         [](const ::testing::TestParamInfo<int>& named) {
                             return "Limit" + std::to_string(named.param);
                         });

// The answer is the whole 12-character code item, so it is written with its trailing blanks.
struct LookUpChoosingCase {
    const char* script;
    std::string answer;
};
// Row 7 being A7 shows that A6 holds row 6 of the opening list. Sorted by name, "ANA  MARIA" comes
// before "ANA MARIA LOPEZ" because its second blank is lower than 'M', so row 2 is A2. Sorting by
// code in between shows that the second sort by name goes upwards again.
const LookUpChoosingCase kLookUpChoosingCases[] = {
    {"choose ListViewConsultaClientes 3\nclick btnAceptar\n", "A3          "},
    {"dblclick ListViewConsultaClientes 7\n", "A7          "},
    {"choose ListViewConsultaClientes 2\nkey Enter\n", "A2          "},
    {"sort ListViewConsultaClientes 2\nexpect-cell ListViewConsultaClientes 1 2 ANA  MARIA\n"
     "sort ListViewConsultaClientes 1\nexpect-cell ListViewConsultaClientes 1 1 A1\n"
     "sort ListViewConsultaClientes 2\nchoose ListViewConsultaClientes 2\nclick btnAceptar\n",
     "A2          "},
    {"type txtBusqueda NADIE\nclick btnBuscar\nclick btnAceptar\nexpect-form frmConsultaClientes\nclick btnSalir\n",
     std::string(12, ' ')},
    {"key Esc\n", std::string(12, ' ')},                   // on the list: "&Salir"
    {"type txtBusqueda JUAN\nkey Esc\n", "PREVIO      "},  // in the search box: nothing written
};

// Prints the first line of the script alone, so the first lines must differ from case to case.
void PrintTo(const LookUpChoosingCase& c, std::ostream* os) {
    *os << std::string(c.script).substr(0, std::string(c.script).find('\n'));
}

class LookUpChoosing : public LookUp, public ::testing::WithParamInterface<LookUpChoosingCase> {};

TEST_P(LookUpChoosing, ReturnsTheStoredCodeLeavingDoesNot) {
    const LookUpChoosingCase& c = GetParam();
    // A value set beforehand tells the two ways of leaving apart: "&Salir" writes blanks over it,
    // while Esc in the search box leaves it standing.
    station.item(items::kClienteTraido).set("PREVIO");
    const auto r = station.lookUp(c.script);
    EXPECT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(station.text(items::kClienteTraido), c.answer);
}

INSTANTIATE_TEST_SUITE_P(LookUp, LookUpChoosing, ::testing::ValuesIn(kLookUpChoosingCases),
                         ostrel::testing::CaseNamer());

// The row count has three digits: with the limit at 999 it passes from 999
// to 0 and the opening list goes on to the end of the file.
struct CountCase {
    int limit, rows;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "limit " << c.limit; }

// Needs a customer file of its own size, so it does not build on LookUp and its eight customers.
class LookUpCount : public ::testing::TestWithParam<CountCase> {};

// A limit of 998 is met by the count and stops the list there. At 999 the count returns to 0
// before it stops anything, so all 1003 records come.
TEST_P(LookUpCount, PassesFrom999ToZero) {
    const CountCase& c = GetParam();
    CustomerStation station;
    platform::data::IndexedFile file(station.data(), "CLIENTES");
    // Create starts the file empty, so the station's own customers do not add to the 1003.
    ASSERT_TRUE(file.open(platform::data::OpenMode::Create).ok());
    {
        // The writes are grouped in one bulk scope, whose finish() is checked before the scope
        // ends.
        platform::data::BulkScope bulk(file);
        for (int i = 0; i < 1003; ++i) {
            // Room for the 12 characters of a code and the terminator. The padded number, C00000
            // to C01002, keeps the codes distinct and in rising order.
            char code[13];
            std::snprintf(code, sizeof code, "C%05d", i);
            file.setRecord(customer({code, "CLIENTE"}));
            ASSERT_TRUE(file.write().ok());
        }
        ASSERT_TRUE(bulk.finish().ok());
    }
    // listOpening is handed the file closed, so the writing has ended before the listing starts.
    file.close();
    int listed = 0;
    // Calls the listing without a form and counts its rows in the callback.
    forms::payment::listOpening(file, c.limit, [&](const forms::payment::CustomerRow&) { ++listed; });
    EXPECT_EQ(listed, c.rows) << c.limit;
}

INSTANTIATE_TEST_SUITE_P(LookUp, LookUpCount, ::testing::Values(CountCase{999, 1003}, CountCase{998, 998}),
                         ostrel::testing::CaseNamer());

}  // namespace
