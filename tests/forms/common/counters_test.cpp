// Numbers drawn from the counters record over a real CONSECUTIVOS in a
// temporary folder: which counter each kind and selector takes, the wrap,
// the refusals that give no number, and stations drawing at once.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/common/counters.h"
#include "platform/data/indexed_file.h"
#include "records/consecutivos.h"
#include "records/record.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::common::AdvanceResult;
using forms::common::advanceClosingCounter;
using forms::common::ClosingResets;
using forms::common::CounterKind;
using forms::common::drawCounter;
using forms::common::DrawResult;
using forms::common::peekCounter;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::Consecutivos;

// Each test gets its own folder, so the counters file doesn't exist until the test calls load. The
// usual path is load, a snapshot through stored, the operation, then a second snapshot compared
// byte for byte with the first.
class Counters : public ::testing::Test {
protected:
    Counters() { data = datatest::contextFor(dir); }

    // The counters record with every counter at `value`, and the given ones set.
    void load(std::string_view value,
              std::initializer_list<std::pair<Consecutivos::Counter, std::string_view>> set = {}) {
        // The given counters are copied after the common value, so they win where both name the
        // same field. Each text must be exactly eight characters, because the copy takes its
        // length from the text: a longer one would run into the next field and a shorter one would
        // leave old bytes behind. The ASSERT lines return from this helper only, so the calling
        // test goes on after a failed load.
        records::Record<Consecutivos> r;
        r.setKey(0, Consecutivos::recordKey);
        for (const auto& f : Consecutivos::fields)
            if (f.name.ends_with("Counter")) std::copy(value.begin(), value.end(), r.mutableBytes().begin() + f.offset);
        for (const auto& [field, v] : set) std::copy(v.begin(), v.end(), r.mutableBytes().begin() + field.offset);
        IndexedFile file(data, Consecutivos::file);
        // Opening with Create starts the file afresh, which lets a test load again over a file it
        // made earlier.
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        file.setRecord(r.bytes());
        ASSERT_TRUE(file.write().ok());
        EXPECT_TRUE(file.close().ok());
    }

    // Another station holds the record; draws here wait only 50 ms for it.
    void holdElsewhere(IndexedFile& holder) {
        // The holder has to stay open for as long as the record should be held; the tests close it
        // to let the record go. It needs a context of its own, with another station name, while
        // the short wait is set on this fixture's context and stays for the rest of the test.
        ASSERT_TRUE(holder.open(OpenMode::Update).ok());
        // The two characters form the record's key, 01, and must be in the area before the read
        // that looks it up.
        holder.area()[1] = '0';
        holder.area()[2] = '1';
        ASSERT_TRUE(holder.read().ok());
        data.counterWait = std::chrono::milliseconds(50);
    }

    // Gives the whole record rather than one counter, so a comparison also catches a change in a
    // neighbouring field. It returns a value, so it can only use EXPECT: a failed open or read is
    // reported, but the text still comes back.
    std::string stored() {
        IndexedFile file(data, Consecutivos::file);
        EXPECT_TRUE(file.open(OpenMode::ReadOnly).ok());
        file.area()[1] = '0';
        file.area()[2] = '1';
        EXPECT_TRUE(file.read().ok());
        std::string bytes(file.record());
        EXPECT_TRUE(file.close().ok());
        return bytes;
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
};

// A draw hands out the value found and leaves the next one: with 00000041 stored, number is
// 00000041 and after is 00000042. The selector picks the desk or printer; the monitor and order
// counters have one field each and take 0.
struct KindCase {
    CounterKind kind;
    int selector;
    Consecutivos::Counter field;
    std::string_view number, after;
};

// The number column must agree with the values the test loads for the same fields. The kitchen row
// carries through four nines, 00009999 to 00010000, and keeps all eight digits.
const KindCase kCountersByKindCases[] = {
    {CounterKind::Document, 3, Consecutivos::documentCounter(3), "00000041", "00000042"},
    {CounterKind::Closing, 9, Consecutivos::closingCounter(9), "00000009", "00000010"},
    {CounterKind::Kitchen, 12, Consecutivos::kitchenCounter(12), "00009999", "00010000"},
    {CounterKind::Monitor, 0, Consecutivos::monitorCounter, "00000500", "00000501"},
    {CounterKind::Order, 0, Consecutivos::orderCounter, "99999999", "00000000"},  // wraps
};

// GoogleTest finds this by the parameter's type and prints the case with it. Only the kind is
// told, so two rows of the same kind would print alike.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << (c.kind == CounterKind::Document  ? "document"
            : c.kind == CounterKind::Closing ? "closing"
            : c.kind == CounterKind::Kitchen ? "kitchen"
            : c.kind == CounterKind::Monitor ? "monitor"
                                             : "order")
        << " counter";
}

class CountersByKind : public Counters, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CountersByKind, EachKindTakesItsOwnCounterAndAdvancesOnlyIt) {
    // All five counters are loaded with different values in every case, so a draw from the wrong
    // field shows up as a wrong number.
    load("00000001", {{Consecutivos::documentCounter(3), "00000041"},
                      {Consecutivos::closingCounter(9), "00000009"},
                      {Consecutivos::kitchenCounter(12), "00009999"},
                      {Consecutivos::monitorCounter, "00000500"},
                      {Consecutivos::orderCounter, "99999999"}});
    const KindCase& c = GetParam();
    std::string before = stored();
    // Peeking comes first to prove that it moves nothing: if it advanced the counter, the draw
    // below would give the following number.
    EXPECT_EQ(peekCounter(data, c.kind, c.selector), c.number);
    const auto draw = drawCounter(data, c.kind, c.selector);
    ASSERT_TRUE(draw.drawn()) << c.field.name;
    EXPECT_EQ(draw.number, c.number);
    std::string after = stored();
    EXPECT_EQ(after.substr(c.field.offset, 8), c.after);
    // The expected record is the old one with just these eight bytes replaced, so any other
    // changed byte fails the comparison.
    before.replace(c.field.offset, 8, c.after);
    EXPECT_EQ(after, before) << "only " << c.field.name << " moves";
}

INSTANTIATE_TEST_SUITE_P(Counters, CountersByKind, ::testing::ValuesIn(kCountersByKindCases),
                         ostrel::testing::CaseNamer());

// The order matters: the first draw must come before load, while there is no file. Selectors 10
// and 0 then fall just outside the document and kitchen ranges.
TEST_F(Counters, ARefusedDrawGivesNoNumberAndLeavesTheRecord) {
    EXPECT_EQ(drawCounter(data, CounterKind::Order).result, DrawResult::NoFile);
    load("00000001", {{Consecutivos::orderCounter, "00000007"}});
    const std::string before = stored();
    EXPECT_EQ(drawCounter(data, CounterKind::Document, 10).result, DrawResult::NoSelector);
    EXPECT_EQ(drawCounter(data, CounterKind::Kitchen, 0).result, DrawResult::NoSelector);

    // Another station holds the record past the wait.
    auto other = datatest::contextFor(dir, "OTRA");
    IndexedFile holder(other, Consecutivos::file);
    holdElsewhere(holder);
    const auto held = drawCounter(data, CounterKind::Order);
    EXPECT_EQ(held.result, DrawResult::HeldElsewhere);
    EXPECT_TRUE(held.number.empty());
    EXPECT_TRUE(holder.close().ok());
    EXPECT_EQ(stored(), before);
    // With the holder gone, the same context draws 00000007, the number loaded at the start, so
    // none of the refusals used one up.
    EXPECT_EQ(drawCounter(data, CounterKind::Order).number, "00000007");
}

// Create followed by close leaves a file that opens but has no record 01, which is told apart from
// having no file at all.
TEST_F(Counters, AFileWithoutTheRecordSaysSo) {
    IndexedFile file(data, Consecutivos::file);
    ASSERT_TRUE(file.open(OpenMode::Create).ok());
    EXPECT_TRUE(file.close().ok());
    const auto draw = drawCounter(data, CounterKind::Order);
    EXPECT_EQ(draw.result, DrawResult::NoRecord);
    EXPECT_EQ(forms::common::counterMessage(draw.result), "Tabla consecutivos no existe!");
}

// Both processes are started before the output of either is read, so their draws can overlap. A
// multiset keeps duplicates, so a number given twice would still be counted and then break the
// unbroken run from 1 to 60. Sixty draws from 00000001 leave 00000061.
TEST_F(Counters, TwoStationsDrawingAtOnceNeverShareANumber) {
    load("00000001");
    const int draws = 30;
    std::vector<ostrel::testing::ChildProcess> children;
    for (const char* station : {"CAJA1", "CAJA2"})
        children.emplace_back(std::vector<std::string>{(ostrel::testing::binaryDir() / "order_number_drawer").string(),
                                                       dir.path().string(), station, std::to_string(draws)});
    std::multiset<long> numbers;
    for (auto& child : children) {
        std::istringstream out(child.readAll());
        for (long n; out >> n;) numbers.insert(n);
        EXPECT_EQ(child.wait(), 0);
    }
    ASSERT_EQ(numbers.size(), std::size_t(2 * draws));
    long expected = 1;
    for (long n : numbers) EXPECT_EQ(n, expected++);
    EXPECT_EQ(stored().substr(Consecutivos::orderCounter.offset, 8), "00000061");
}

// The counter advances only if held, the value in the record, equals read, the value the closing
// saw earlier. With 00000042 held and 00000041 read the result is Moved and the record stays as it
// was.
struct ClosingAdvanceCase {
    const char* name;
    int desk;
    std::string_view held, read;
    ClosingResets resets;
    AdvanceResult result;
    std::string_view after;  // the desk's counter afterwards
};
// A restart overrides the increment: 00000041 becomes 00000000, not 00000042. Desk 10 has no
// counter, so its after text is empty and is not looked at.
const ClosingAdvanceCase kClosingAdvanceCases[] = {
    {"advance", 3, "00000041", "00000041", {}, AdvanceResult::Advanced, "00000042"},
    {"wrap", 9, "99999999", "99999999", {}, AdvanceResult::Advanced, "00000000"},
    {"another closing took it", 3, "00000042", "00000041", {}, AdvanceResult::Moved, "00000042"},
    {"desk 10", 10, "00000041", "00000041", {}, AdvanceResult::NoSelector, ""},
    {"closing restart", 3, "00000041", "00000041", {.closingCounters = true}, AdvanceResult::Advanced, "00000000"},
    {"both restarts", 3, "00000041", "00000041", {true, true}, AdvanceResult::Advanced, "00000000"},
};

void PrintTo(const ClosingAdvanceCase& c, std::ostream* os) { *os << c.name; }

class ClosingAdvance : public Counters, public ::testing::WithParamInterface<ClosingAdvanceCase> {};

TEST_P(ClosingAdvance, OnlyFromTheNumberItReadWithItsResetsInTheSameRewrite) {
    const ClosingAdvanceCase& c = GetParam();
    // Desk 10 has no field to load, so desk 1 stands in for it when the record is built; the call
    // under test still gets the real desk number.
    const auto desk = Consecutivos::closingCounter(c.desk <= 9 ? c.desk : 1);
    // The common value 00000005 differs from both restart values, 0 and 1, so a counter that was
    // wrongly reset, or wrongly left alone, is visible.
    load("00000005", {{desk, c.held}, {Consecutivos::documentCounter(c.desk <= 9 ? c.desk : 1), "00000077"}});
    std::string expected = stored();
    EXPECT_EQ(advanceClosingCounter(data, c.desk, c.read, c.resets), c.result);
    if (c.result == AdvanceResult::Advanced) {
        expected.replace(desk.offset, 8, c.after);
        // The reset covers every desk, the closing one included, and the flag in the loop
        // condition skips the loop when no restart is asked for.
        for (int d = 1; d <= Consecutivos::desks && c.resets.closingCounters; ++d)
            expected.replace(Consecutivos::closingCounter(d).offset, 8, "00000000");
        // Kitchen counters restart at 00000001, whereas closing counters restart at 00000000.
        for (int p = 1; p <= Consecutivos::kitchenPrinters && c.resets.kitchenCounters; ++p)
            expected.replace(Consecutivos::kitchenCounter(p).offset, 8, "00000001");
    }
    EXPECT_EQ(stored(), expected);  // document counters never move; a refusal changes nothing
}

INSTANTIATE_TEST_SUITE_P(Counters, ClosingAdvance, ::testing::ValuesIn(kClosingAdvanceCases),
                         ostrel::testing::CaseNamer());

// The cases build on each other: no file, then a file without its record, then a record held by
// another station.
TEST_F(Counters, AClosingAdvanceMeetingNoRecordOrAHolderChangesNothing) {
    EXPECT_EQ(advanceClosingCounter(data, 1, "00000001"), AdvanceResult::NoFile);
    {
        // The inner scope ends the file object before the advance opens the same file.
        IndexedFile file(data, Consecutivos::file);
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
    }
    EXPECT_EQ(advanceClosingCounter(data, 1, "00000001"), AdvanceResult::NoRecord);
    load("00000001");
    const std::string before = stored();
    auto other = datatest::contextFor(dir, "OTRA");
    IndexedFile holder(other, Consecutivos::file);
    holdElsewhere(holder);
    EXPECT_EQ(advanceClosingCounter(data, 1, "00000001"), AdvanceResult::Held);
    EXPECT_TRUE(holder.close().ok());
    EXPECT_EQ(stored(), before);
    // The same read number is still accepted once the holder lets go, so the attempt that met the
    // hold did not move the counter.
    EXPECT_EQ(advanceClosingCounter(data, 1, "00000001"), AdvanceResult::Advanced);
}

// Both stations offer 00000041. Whichever comes second finds 00000042 and reports moved, so the
// counter goes up once and never reaches 00000043. The multiset leaves open which of the two wins.
TEST_F(Counters, OfTwoStationsClosingOneDeskWithOneNumberOneAdvancesTheOtherChangesNothing) {
    load("00000001", {{Consecutivos::closingCounter(2), "00000041"}});
    std::vector<ostrel::testing::ChildProcess> children;
    for (const char* station : {"CAJA1", "CAJA2"})
        children.emplace_back(
            std::vector<std::string>{(ostrel::testing::binaryDir() / "closing_counter_advancer").string(),
                                     dir.path().string(), station, "2", "00000041"},
            ostrel::testing::ChildProcess::Options{.input = std::nullopt, .interactive = true});
    // Both children wait for this line. Sending it to both before reading from either lets them
    // compete; writing and reading in one loop would run them one after the other.
    for (auto& child : children) child.write("go\n");
    std::multiset<std::string> said;
    for (auto& child : children) {
        said.insert(child.readLine());
        EXPECT_EQ(child.wait(), 0);
    }
    EXPECT_EQ(said, (std::multiset<std::string>{"advanced", "moved"}));
    EXPECT_EQ(stored().substr(Consecutivos::closingCounter(2).offset, 8), "00000042");
}

}  // namespace
