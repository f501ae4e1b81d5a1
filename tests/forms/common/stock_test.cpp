// Stock kept by sales over real files: the arithmetic of a movement and of
// the product stock as tables of cases, a recipe's end at its first blank
// component, and the consumption reversed back to where it started.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "forms/common/sales/stock.h"
#include "forms/common/sales/stock_held.h"
#include "platform/data/indexed_file.h"
#include "records/inventarios.h"
#include "records/operaciones.h"
#include "records/productos.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::common::StockConsumption;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Inventarios;
using records::Operaciones;
using records::Productos;

// Dereferences the parse result without a check, so pass literals that are well-formed decimals.
Decimal dec(const char* t) { return *platform::values::parseDecimal(t); }

// The members are built from top to bottom: the folder, then the data context over it, then the
// three files over the context. Keep that order, since each takes the one before it and
// destruction runs the other way round.
class Stock : public ::testing::Test {
protected:
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data = ostrel::testing::dataContext(dir);
    IndexedFile products{data, Productos::file};
    IndexedFile items{data, Inventarios::file};
    IndexedFile movements{data, Operaciones::file};
    std::vector<std::string> notices;

    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no case runs on a file that did
        // not open.
        for (IndexedFile* f : {&products, &items, &movements}) ASSERT_TRUE(f->open(OpenMode::Create).ok());
    }
    // Files one product. The recipe pairs go into the component slots in the order given, and an
    // empty code is written like any other, which is how a case puts a blank in the middle of a
    // recipe.
    void product(std::string_view code, const char* stock, std::vector<std::pair<const char*, int>> recipe,
                 bool exempt = false) {
        records::Record<Productos> r;
        r.setText(Productos::productCode, code);
        r.move(Productos::stock, dec(stock));
        r.setDigit(Productos::stockExempt, exempt ? 1 : 0);
        for (std::size_t i = 0; i < recipe.size(); ++i) {
            // Slots are numbered from one and the vector from zero: recipe[0] goes to component 1.
            r.setText(Productos::recipeComponent(static_cast<int>(i) + 1), recipe[i].first);
            r.move(Productos::recipeQuantity(static_cast<int>(i) + 1), Decimal{recipe[i].second, 0});
        }
        products.setRecord(r.bytes());
        ASSERT_TRUE(products.write().ok());
    }
    void item(std::string_view code, int stock) {
        records::Record<Inventarios> r;
        r.setText(Inventarios::itemCode, code);
        // The name repeats the code, so a movement's item name can be checked against the code the
        // recipe asked for.
        r.setText(Inventarios::itemName, code);
        r.move(Inventarios::itemStock, Decimal{stock, 0});
        items.setRecord(r.bytes());
        ASSERT_TRUE(items.write().ok());
    }
    // Every call gives a fresh plan over the same three files. The notice callback captures the
    // fixture, so the plan must not outlive the test.
    StockConsumption consumption() {
        return StockConsumption({products, items, movements}, "20261214",
                                [this](std::string_view m) { notices.emplace_back(m); });
    }
    // Plans the lines (product and quantity), then writes every step of
    // document 0100000007, as an issue does.
    void sell(StockConsumption& steps, std::vector<std::pair<std::string_view, const char*>> lines, bool recipe = true,
              bool productStock = true) {
        // A code that is not on file is passed over and plans nothing; a misspelt code shows only
        // in the checks that follow.
        for (const auto& [code, quantity] : lines)
            if (const auto p = forms::common::findByKey<Productos>(products, code))
                steps.planLine(*p, dec(quantity), recipe, productStock);
        // Lets go of the product the last look-up may still hold, so that StockHeld takes its
        // holds starting from none.
        products.releaseLock();
        // Held first, in the stations' one order, as an issue holds them.
        const forms::common::StockHeld held(data, steps.productCodes(), steps.itemKeys());
        // The steps stop at the first that answers false: items, then movements, then product
        // stocks. The text of refusal() then tells which one gave up.
        const bool taken =
            steps.takeItemStock() && steps.writeMovements("0100000007") && steps.lowerProductStocks();
        EXPECT_TRUE(taken) << steps.refusal();
    }
    // A look that holds nothing after it, as every check before the work.
    Decimal itemStock(std::string_view code) {
        // The result is dereferenced unchecked, so ask for codes the case has filed.
        const auto found = forms::common::findByKey<Inventarios>(items, code);
        items.releaseLock();
        return ConstRecordRef<Inventarios>(*found).number(Inventarios::itemStock);
    }
    Decimal productStock(std::string_view code) {
        const auto found = forms::common::findByKey<Productos>(products, code);
        products.releaseLock();
        return found->number(Productos::stock);
    }
    // Copies each record into a string of its own, so the result outlasts the reading. Cases rely
    // on the order: the movement numbered 002 is expected at index 1.
    std::vector<std::string> allMovements() {
        std::vector<std::string> out;
        (void)movements.start(0, 0);  // an empty file answers "23": read next then ends at once
        while (movements.readNext().ok()) out.emplace_back(movements.record());
        return out;
    }
};

// One recipe quantity, one line quantity and the ten digits the movement is expected to store.
struct MovedCase {
    int perUnit;
    const char* line;
    const char* moved;
};

// gtest finds PrintTo by the type of the parameter and uses it wherever it prints a case.
void PrintTo(const MovedCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(std::to_string(c.perUnit)) << " a unit times "
        << ostrel::testing::signsSaid(c.line);
}

// Stock is a plain gtest fixture without a parameter, so WithParamInterface adds GetParam beside
// it.
class StockMovement : public Stock, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(StockMovement, QuantityIsTheWholeUnitsOfComponentTimesLine) {
    const MovedCase& c = GetParam();
    product("P1", "10.00", {{"PAN", c.perUnit}});
    item("PAN", 1000);
    auto steps = consumption();
    // The product's own stock is left out of the plan, so the item and its movement are all that
    // is under test.
    sell(steps, {{"P1", c.line}}, true, false);
    const auto moved = allMovements();
    // Fatal, because moved[0] below needs the one movement. The line of 0.000 must write one too.
    ASSERT_EQ(moved.size(), 1u) << c.perUnit;
    // Compares the stored bytes and not the number, which pins the leading zeros and the absence
    // of a sign.
    EXPECT_EQ(ConstRecordRef<Operaciones>(moved[0]).bytesOf(Operaciones::quantity), c.moved) << c.perUnit;
    // The item falls by the stored quantity, sign already gone: -250 times 2.000 stores 500 and
    // leaves 1000 - 500 = 500, not 1500.
    EXPECT_EQ(itemStock("PAN"), (Decimal{1000, 0} - dec(c.moved))) << c.perUnit;
}

// 250 times 2.500 is 625 exactly; 333 times 2.500 is 832.5 and is cut to 832, not rounded to 833.
INSTANTIATE_TEST_SUITE_P(Stock, StockMovement,
                         ::testing::Values(MovedCase{250, "2.500", "0000000625"}, MovedCase{333, "2.500", "0000000832"},
                                           MovedCase{-250, "2.000", "0000000500"},
                                           MovedCase{250, "0.000", "0000000000"}),
                         ostrel::testing::CaseNamer());

struct LeftCase {
    const char* stock;
    const char* line;
    const char* left;
    char signByte;  // the stored field's last byte: its digit with the sign's zone, zero always plus
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << ostrel::testing::signsSaid(c.stock) << " less " << ostrel::testing::signsSaid(c.line);
}

class ProductStockLeft : public Stock, public ::testing::WithParamInterface<LeftCase> {};

// An empty recipe plans no item, so the product's stock is what moves. The second check reads the
// raw last byte because a comparison of numbers cannot tell a plus zero from a minus zero.
TEST_P(ProductStockLeft, KeepsTwoDecimalsCut) {
    const LeftCase& c = GetParam();
    product("P1", c.stock, {});
    auto steps = consumption();
    sell(steps, {{"P1", c.line}});
    EXPECT_EQ(productStock("P1"), dec(c.left)) << c.stock;
    EXPECT_EQ(forms::common::findByKey<Productos>(products, "P1")->bytesOf(Productos::stock).back(), c.signByte);
}

// 10.00 less 0.125 is 9.875, cut to 9.87, whose 7 with a plus is 'G'. 0.00 less 0.004 is cut to
// zero and must lose its minus, hence '@'. -1.00 less 0.500 is -1.50, whose 0 with a minus is 'P'.
INSTANTIATE_TEST_SUITE_P(Stock, ProductStockLeft,
                         ::testing::Values(LeftCase{"10.00", "0.125", "9.87", 'G'},
                                           LeftCase{"0.00", "0.004", "0.00", '@'},
                                           LeftCase{"-1.00", "0.500", "-1.50", 'P'}),
                         ostrel::testing::CaseNamer());

// The line is planned with product stock switched on, so it is the product's own mark that keeps
// the 5.00, and the steps still succeed.
TEST_F(Stock, AnExemptProductKeepsItsStock) {
    product("EXENTO", "5.00", {}, true);
    auto exempt = consumption();
    sell(exempt, {{"EXENTO", "1.000"}});
    EXPECT_EQ(productStock("EXENTO"), dec("5.00"));
}

TEST_F(Stock, RecipeEndsAtItsFirstBlankAndSkipsMissingItems) {
    // The third slot is blank, so CARNE in the fourth is not reached although it is on file. FALTA
    // has no item and must not end the recipe.
    product("COMBO", "1.00", {{"PAN", 1}, {"FALTA", 1}, {"", 0}, {"CARNE", 1}});
    item("PAN", 10);
    item("CARNE", 10);
    auto steps = consumption();
    sell(steps, {{"COMBO", "1.000"}, {"COMBO", "1.000"}}, true, false);
    EXPECT_EQ(steps.movements(), 2);  // consecutive: 001 and 002, the missing item skipped
    const auto moved = allMovements();
    ASSERT_EQ(moved.size(), 2u);
    // A movement's key is the document number followed by three digits: 0100000007 and 002.
    EXPECT_EQ(ConstRecordRef<Operaciones>(moved[1]).key(), "0100000007002");
    EXPECT_EQ(ConstRecordRef<Operaciones>(moved[1]).text(Operaciones::itemName).substr(0, 3), "PAN");
    // Two lines of one PAN each: 10 - 2 = 8.
    EXPECT_EQ(itemStock("PAN"), (Decimal{8, 0}));
    EXPECT_EQ(itemStock("CARNE"), (Decimal{10, 0}));
    EXPECT_TRUE(notices.empty());
}

// Only the items on file count towards the 999 movements a document can hold.
struct LimitCase {
    const char* what;
    int onFile;  // of the recipe's twenty components
    bool fits;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class MovementLimit : public Stock, public ::testing::WithParamInterface<LimitCase> {};

// Plans without carrying anything out, so the counting can be checked apart from the writing.
TEST_P(MovementLimit, CountsTheItemsOnFile) {
    const LimitCase& c = GetParam();
    item("PAN", 100000);
    // Starts with twenty missing components and puts PAN over the first onFile of them. The same
    // item may stand in several slots, and each slot counts.
    std::vector<std::pair<const char*, int>> recipe(20, {"FALTA", 1});
    for (int i = 0; i < c.onFile; ++i) recipe[static_cast<std::size_t>(i)] = {"PAN", 1};
    product("COMBO", "1.00", recipe);
    auto steps = consumption();
    const auto p = forms::common::findByKey<Productos>(products, "COMBO");
    for (int line = 0; line < 50; ++line) steps.planLine(*p, dec("1.000"), true, false);  // 1,000 components
    // Fifty lines with twenty on file make 1,000 movements, one too many for 999; with one on file
    // they make 50.
    EXPECT_EQ(steps.movementsFit(), c.fits) << c.what;
    // Neither planning nor the count may leave an item locked.
    EXPECT_FALSE(items.holdsLock()) << c.what;
    EXPECT_TRUE(allMovements().empty());
    EXPECT_EQ(itemStock("PAN"), (Decimal{100000, 0}));
}

INSTANTIATE_TEST_SUITE_P(Stock, MovementLimit,
                         ::testing::Values(LimitCase{"all twenty on file", 20, false},
                                           LimitCase{"one of twenty on file", 1, true}),
                         ostrel::testing::CaseNamer());

TEST_F(Stock, ReversalGivesEveryThingBackAndMarksTheMovements) {
    product("HAMB", "2.00", {{"PAN", 3}});
    item("PAN", 1);
    auto steps = consumption();
    sell(steps, {{"HAMB", "1.000"}});
    // Stock may go below zero: 1 less 3 is -2, and the sale still goes through.
    EXPECT_EQ(itemStock("PAN"), (Decimal{-2, 0}));
    EXPECT_EQ(productStock("HAMB"), dec("1.00"));

    // Gathers the results of both kinds of giving back. The movements restore the items; the
    // product stocks come from the amounts the sale itself recorded in lowered().
    forms::common::Reversal done;
    {
        // Held first, in the stations' one order, as a void holds them.
        const forms::common::StockHeld held(data, {"HAMB"},
                                            forms::common::StockHeld::movementItems(data, "0100000007"));
        forms::common::reverseMovements({products, items, movements}, "0100000007", done);
        for (const auto& [code, quantity] : steps.lowered())
            forms::common::raiseProductStock({products, items, movements}, code, quantity, done);
    }
    EXPECT_EQ(itemStock("PAN"), (Decimal{1, 0}));
    EXPECT_EQ(productStock("HAMB"), dec("2.00"));
    EXPECT_EQ(done.movementsMarked, 1);
    EXPECT_TRUE(done.failures.empty());
    // A reversed movement stays on file and carries 'A' in its first byte.
    EXPECT_EQ(allMovements().front()[0], 'A');

    forms::common::Reversal none;  // a document without movements changes nothing
    forms::common::reverseMovements({products, items, movements}, "0100000008", none);
    EXPECT_EQ(none.movementsMarked, 0);
}

}  // namespace
