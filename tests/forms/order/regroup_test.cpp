// Regrouping a table's equal lines over real files: what folds together and
// what stays apart, the numbers given again, other tables untouched, the
// fields that would overflow, a refused delete putting the order back.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include "forms/order/regroup.h"

#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/operation/operation.h"
#include "platform/text/fit.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace {

// What the regrouping asks the order screen to show, as its texts.
std::vector<std::string> regrouped(const platform::data::DataContext& data, std::string_view table) {
    // One text for each entry regroupLines returns, in its order, so an empty vector means the
    // regrouping had nothing to tell.
    std::vector<std::string> texts;
    for (const auto& words : forms::order::regroupLines(data, table)) texts.push_back(words.text);
    return texts;
}

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::PedidosR;

// The parse result is dereferenced unchecked, so every literal passed here must be a valid
// decimal.
Decimal dec(const char* t) { return *platform::values::parseDecimal(t); }

// One order line as literals. It holds bare pointers and copies no text, so whatever they point to
// must outlive the call to load.
struct L {
    const char* table;
    const char* number;
    const char* product;
    const char* quantity;
    const char* price;
    char sent = '0';
    // When left null, the product code is stored as the product text too; a different text makes
    // the line a commented one.
    const char* text = nullptr;
};

// Builds the record bytes of one line. n becomes the entry time, "12" and six digits, so n = 3
// gives 12000003; lines of one table need different n, and n may have at most six digits or the
// padding length would wrap.
std::string regroupLine(const L& l, int n) {
    records::Record<PedidosR> r;
    r.setText(PedidosR::tableCode, l.table);
    const std::string count = std::to_string(n);
    r.setText(PedidosR::entryTime, "12" + std::string(6 - count.size(), '0') + count);
    r.setText(PedidosR::lineTableCode, l.table);
    r.setCode(PedidosR::lineNumber, l.number);
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.text ? l.text : l.product);
    r.move(PedidosR::quantity, dec(l.quantity));
    r.move(PedidosR::unitPrice, dec(l.price));
    // The amount is cut to two decimals, not rounded: 1.005 x 1.99 = 1.99995 is stored as 1.99.
    r.move(PedidosR::lineAmount, platform::values::truncate(dec(l.quantity) * dec(l.price), 2));
    // The flag is written as a raw byte so that a case can store a value other than 0 or 1, such
    // as 'A'.
    r.mutableBytes()[PedidosR::sentFlag1.offset] = l.sent;
    return std::string(r.bytes());
}

class Regroup : public ::testing::Test {
protected:
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data = ostrel::testing::dataContext(dir);

    // Writes the lines in the order given, numbering entry times from 1. A failed ASSERT leaves
    // only this helper; the calling test runs on.
    void load(const std::vector<L>& lines) {
        IndexedFile f(data, PedidosR::file);
        ASSERT_TRUE(f.open(OpenMode::Create).ok());
        int n = 0;
        for (const L& l : lines) {
            f.setRecord(regroupLine(l, ++n));
            ASSERT_TRUE(f.write().ok());
        }
    }
    // The table's lines in line order: number, quantity, amount.
    std::vector<std::string> shown(std::string_view table) {
        std::vector<std::string> out;
        IndexedFile f(data, PedidosR::file);
        EXPECT_TRUE(f.open(OpenMode::ReadOnly).ok());
        (void)f.start(0, 0);  // an empty file answers "23": read next then ends at once
        while (f.readNext().ok()) {
            const ConstRecordRef<PedidosR> r(f.record());
            // The whole trimmed code is compared, so asking for 0012 does not also pick up the
            // lines of 00120.
            if (platform::text::trimRight(r.text(PedidosR::tableCode)) != table) continue;
            out.push_back(std::string(r.code(PedidosR::lineNumber)) + " " +
                          std::string(platform::text::trimRight(r.text(PedidosR::productCode))) + " " +
                          platform::values::toString(r.number(PedidosR::quantity)) + " " +
                          platform::values::toString(r.number(PedidosR::lineAmount)));
        }
        // Each text begins with its three-digit line number, so sorting the texts gives line order
        // whatever order the file was read in.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The three CAF01 lines add up to 1.000 + 2.000 + 0.500 = 3.500 at 10.00, hence 35.00. With 003
// and 005 gone, REF01 moves from 004 to 003.
TEST_F(Regroup, EqualLinesFoldIntoTheFirstAndTheRestAreNumberedAgain) {
    load({{"0012", "001", "CAF01", "1.000", "10.00"},
          {"0012", "002", "JUG01", "1.000", "5.00"},
          {"0012", "003", "CAF01", "2.000", "10.00"},
          {"0012", "004", "REF01", "1.000", "3.00"},
          {"0012", "005", "CAF01", "0.500", "10.00"},
          {"00120", "001", "CAF01", "1.000", "10.00"}});  // another table, same beginning
    EXPECT_TRUE(forms::order::regroupLines(data, "0012").empty());
    EXPECT_EQ(shown("0012"),
              (std::vector<std::string>{"001 CAF01 3.500 35.00", "002 JUG01 1.000 5.00", "003 REF01 1.000 3.00"}));
    EXPECT_EQ(shown("00120"), (std::vector<std::string>{"001 CAF01 1.000 10.00"}));
}

// Eight lines become six: 002 folds into 001 and 005 into 004. The survivors 003, 004, 006, 007
// and 008 are then numbered 002 to 006.
TEST_F(Regroup, WhatStaysApart) {
    load({{"0012", "001", "CAF01", "1.005", "1.99"},
          {"0012", "002", "CAF01", "1.000", "1.99"},       // folds: 2.005 x 1.99 = 3.98995, cut to 3.98
          {"0012", "003", "CAF01", "1.000", "2.00"},       // another price
          {"0012", "004", "CAF01", "1.000", "1.99", '1'},  // already sent
          {"0012", "005", "CAF01", "1.000", "1.99", 'A'},  // "A" reads as sent: folds into 004
          {"0012", "006", "CAF01", "1.000", "1.99", '0', "CAFE SIN AZUCAR"},  // a comment
          {"0012", "007", "JUG01", "99999.000", "1.00"},
          {"0012", "008", "JUG01", "1.000", "1.00"}});  // the sum would not fit: apart
    EXPECT_TRUE(forms::order::regroupLines(data, "0012").empty());
    EXPECT_EQ(shown("0012"), (std::vector<std::string>{"001 CAF01 2.005 3.98", "002 CAF01 1.000 2.00",
                                                       "003 CAF01 2.000 3.98", "004 CAF01 1.000 1.99",
                                                       "005 JUG01 99999.000 99999.00", "006 JUG01 1.000 1.00"}));
}

TEST_F(Regroup, AllLinesTakePartWhateverTheirCount) {
    std::vector<L> lines;
    // Sized once, before the loop: the lines keep c_str() pointers into these strings, and a
    // vector that grew while being filled could move them and leave the pointers dangling.
    std::vector<std::string> numbers(150);
    for (int n = 1; n <= 150; ++n) {
        numbers[n - 1] = (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
        lines.push_back(
            {"0012", numbers[n - 1].c_str(), n == 150 ? "CAF01" : "JUG01", "1.000", n == 150 ? "2.00" : "1.00"});
    }
    load(lines);
    EXPECT_TRUE(forms::order::regroupLines(data, "0012").empty());
    EXPECT_EQ(shown("0012"), (std::vector<std::string>{"001 JUG01 149.000 149.00", "002 CAF01 1.000 2.00"}));
}

TEST_F(Regroup, ALineHeldElsewhereStopsTheRegroupBeforeAnythingIsWritten) {
    load({{"0012", "001", "CAF01", "1.000", "10.00"},
          {"0012", "002", "JUG01", "1.000", "5.00"},
          {"0012", "003", "CAF01", "2.000", "10.00"}});
    const auto before = shown("0012");
    // Another station holds the third line.
    platform::data::DataContext other = data;
    // The copy keeps the same folder and changes just the station name, which makes the lock below
    // another station's.
    other.station = "OTRA";
    IndexedFile held(other, PedidosR::file);
    ASSERT_TRUE(held.open(OpenMode::Update).ok());
    // The 3 must match the line's place in load: it gives entry time 12000003, the one the locked
    // record is found by and the expected message names.
    held.setRecord(regroupLine({"0012", "003", "CAF01", "2.000", "10.00"}, 3));
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    // The order is held before its lines are read: the held line stops it there.
    std::string told;
    {
        // Inside an operation the failure comes out as FileFailed. The scope closes with this
        // block, so the second regrouping below runs outside one, with the lock still held.
        platform::operation::Scope operation;
        try {
            (void)regrouped(data, "0012");
        } catch (const platform::data::FileFailed& stopped) {
            told = stopped.what();
        }
    }
    EXPECT_EQ(told, "Problemas al grabar PEDIDOS-R: registro 0012 12000003 bloqueado por otra estación (99)!");
    EXPECT_EQ(shown("0012"), before);
    // Outside an operation nothing is thrown: the regroup's own words.
    EXPECT_EQ(regrouped(data, "0012"), (std::vector<std::string>{"No actualiza renglones ya agrupados!"}));
    EXPECT_EQ(shown("0012"), before);
}

// The two lines are equal and would fold into one; finding both afterwards shows the regrouping
// stopped before changing them.
TEST_F(Regroup, ACopyThatCannotBeMadeLeavesTheOrderUntouched) {
    load({{"a/b", "001", "CAF01", "1.000", "10.00"}, {"a/b", "002", "CAF01", "1.000", "10.00"}});
    EXPECT_EQ(regrouped(data, "a/b"),
              (std::vector<std::string>{"No actualiza renglones en mesa temporal!"}));
    EXPECT_EQ(shown("a/b").size(), 2u);
}

}  // namespace
