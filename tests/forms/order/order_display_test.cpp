// The order shown again over real PEDIDOS-R, PEDIDOS-T, PRODUCTOS and
// CONSECUTIVOS files in a temporary folder, with a fixed clock: renumbering,
// repricing, the header's creation, its order number and its upkeep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/order/order_display.h"
#include "platform/data/failure.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "records/consecutivos.h"
#include "records/pedidos_r.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/decimals.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::order::OrderDisplay;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::values::Decimal;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;
using records::Mesas;
using records::PedidosR;
using records::PedidosT;
using records::Productos;
using records::Record;

using ostrel::testing::d;
// Brings a figure to two decimals before it becomes text, so expectations need not follow the
// number of decimals each field stores.
std::string twoPlaces(Decimal value) { return platform::values::toString(platform::values::rescale(value, 2)); }

// Filled by position in the tests, so the order of the members matters: a case that sets
// priceNumber must also give every member before it.
struct LineSpec {
    const char* time;
    const char* number;
    // Serves as both unit price and line amount, which agree because lineRecord fixes the quantity
    // at 1.000.
    const char* amount = "10.00";
    const char* rate = "0.00";
    const char* product = "P1";
    const char* text = "PRODUCTO";
    // The price level the line was sold at; repricing reads the product's price of this level.
    char priceNumber = '1';
};

// Builds the full record image of one line. Table and entry time identify the record, so the tests
// can replace a line by rewriting an image with the same two values.
std::string lineRecord(std::string_view table, const LineSpec& l) {
    Record<PedidosR> r;
    r.setText(PedidosR::tableCode, table);
    r.setText(PedidosR::entryTime, l.time);
    // The table code is stored a second time, ahead of the line number, and both copies must
    // agree: the first goes with the entry time, the second with the number.
    r.setText(PedidosR::lineTableCode, table);
    r.setCode(PedidosR::lineNumber, l.number);
    r.setText(PedidosR::productCode, l.product);
    r.setText(PedidosR::productText, l.text);
    r.move(PedidosR::quantity, d("1.000"));
    r.move(PedidosR::unitPrice, d(l.amount));
    r.move(PedidosR::lineAmount, d(l.amount));
    r.move(PedidosR::taxRate, d(l.rate));
    r.move(PedidosR::listPrice, d("0"));
    r.setDigit(PedidosR::groupFlag, 0);
    r.mutableBytes()[PedidosR::priceNumber.offset] = l.priceNumber;
    return std::string(r.bytes());
}

// Each test gets its own folder, files and master records, changes what it needs and calls show().
// What was stored is then read back from the files, not only from the returned OrderDisplay.
class OrderDisplayFiles : public ::testing::Test {
protected:
    OrderDisplayFiles() {
        data = datatest::contextFor(dir);
        table.setText(Mesas::tableCode, "0012");
        // The three rates a line's own rate can match in the decree test: 16, 8 and 31.
        rates.move(records::Tasasiva::rate1, d("16.00"));
        rates.move(records::Tasasiva::rate2, d("8.00"));
        rates.move(records::Tasasiva::rate3, d("31.00"));
        // The next order number to be drawn is 41; a showing that draws it leaves 42 behind.
        counters("00000041");
        // Creates the three files with no records, so a test that writes none still shows an order
        // over existing files.
        write(PedidosR::file, {});
        write(PedidosT::file, {});
        write(Productos::file, {});
    }

    // Adds records to those already on file, creating the file if needed; it never clears, and an
    // empty list leaves the contents alone. It returns void because ASSERT_TRUE needs that, and a
    // failed assertion leaves only this helper, not the calling test.
    void write(std::string_view file, const std::vector<std::string>& images) {
        IndexedFile f(data, file);
        ASSERT_TRUE(f.openCreatingMissing().ok());
        for (const auto& image : images) {
            f.setRecord(image);
            ASSERT_TRUE(f.write().ok());
        }
        EXPECT_TRUE(f.close().ok());
    }

    // Sets the next order number, whether or not the counter record exists: the constructor's call
    // writes it, and a later call from a test rewrites it.
    void counters(std::string_view order) {
        Record<records::Consecutivos> r;
        r.setKey(0, records::Consecutivos::recordKey);
        // Copied digit by digit with no length check, so order must be exactly the eight digits of
        // the field.
        std::copy(order.begin(), order.end(), r.mutableBytes().begin() + records::Consecutivos::orderCounter.offset);
        IndexedFile f(data, records::Consecutivos::file);
        ASSERT_TRUE(f.openCreatingMissing().ok());
        // Puts the key "01" in the record area, where the read below looks for it; the byte at
        // position 0 is not part of the key.
        f.area()[1] = '0';
        f.area()[2] = '1';
        if (f.read().ok()) {
            f.setRecord(r.bytes());
            ASSERT_TRUE(f.rewrite().ok());
        } else {
            f.setRecord(r.bytes());
            ASSERT_TRUE(f.write().ok());
        }
        EXPECT_TRUE(f.close().ok());
    }

    // Copies every record out in the order of the given key, the primary one by default. A file
    // that can't be opened gives the same empty list as a file with no records.
    std::vector<std::string> all(std::string_view file, int key = 0) {
        std::vector<std::string> out;
        IndexedFile f(data, file);
        if (!f.open(OpenMode::ReadOnly).ok()) return out;
        (void)f.start(key, 0);  // an empty file answers "23": read next then ends at once
        while (f.readNext().ok()) out.emplace_back(f.record());
        EXPECT_TRUE(f.close().ok());
        return out;
    }

    std::string orderCounter() {
        // at(0) throws if the counter record is gone, so a test that removes it can't call this.
        return all(records::Consecutivos::file).at(0).substr(records::Consecutivos::orderCounter.offset, 8);
    }

    // Runs one showing with the fixture's records as they stand at that moment, so a test changes
    // company, desk or table first and then calls this. The table code is padded with blanks, and
    // "007" is the waiter that a new header receives.
    OrderDisplay show() {
        const forms::order::OrderFacts facts{
            "0012                ", "007", company, desk, user, table, rates, decreeRate};
        return forms::order::showOrder(data, clock, facts);
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
    // The second value is the time of day that a new header must carry as createdTime.
    platform::values::FixedClock clock{"20261214", "13450000"};
    Record<Empresas> company;
    Record<Cajas> desk;
    Record<records::Usuarios> user;
    Record<Mesas> table;
    Record<records::Tasasiva> rates;
    // Four digits with two implied decimals: 16.00.
    std::string decreeRate = "1600";
};

TEST_F(OrderDisplayFiles, GapsCloseDuplicatesSeparateAndEveryLineIsRewrittenOnce) {
    // Lines three and four share the number 005. The entry time settles the tie: the one at
    // 10000200 becomes 003 and the one at 10000300 becomes 004. The line of table 0013 must stay
    // out of both the renumbering and the totals.
    write(PedidosR::file, {lineRecord("0012", {"10000000", "001"}), lineRecord("0012", {"10000100", "002"}),
                           lineRecord("0012", {"10000200", "005"}), lineRecord("0012", {"10000300", "005"}),
                           lineRecord("0013", {"10000000", "001"})});
    const auto shown = show();
    ASSERT_EQ(shown.lines.size(), 4u);
    EXPECT_EQ(shown.lineCounter, 4);
    EXPECT_EQ(shown.lastLineNumber, 4);
    EXPECT_EQ(shown.lastFlag0LineNumber, 4);
    std::vector<std::string> numbers;
    // Cuts each image at fixed positions: table code at 1, line number at 49, entry time at 21.
    // Reading by line number also shows that this key follows the new numbers.
    for (const auto& image : all(PedidosR::file, PedidosR::byLineNumber))
        numbers.push_back(image.substr(1, 4) + ":" + image.substr(49, 3) + "@" + image.substr(21, 8));
    EXPECT_EQ(numbers, (std::vector<std::string>{"0012:001@10000000", "0012:002@10000100", "0012:003@10000200",
                                                 "0012:004@10000300", "0013:001@10000000"}));
    // Four lines of 10.00; a fifth 10.00 here would mean table 0013 had been counted.
    EXPECT_EQ(twoPlaces(shown.totals.subtotal), "40.00");
    // The number a next line would take, padded to three digits.
    EXPECT_EQ(forms::order::lineNumberText(shown.lineCounter + 1), "005");
}

TEST_F(OrderDisplayFiles, ANewHeaderTakesTheClockTimeAnOrderNumberAndTheFigures) {
    // Service is set up in two places, the percentage at the desk and the switch on the table.
    desk.move(Cajas::defaultServicePercentage, d("10"));
    table.setDigit(Mesas::serviceSwitch, 1);
    // The text of the second line starts with an asterisk, which keeps its 10.00 out of the
    // service charge though it still counts in the subtotal.
    write(PedidosR::file, {lineRecord("0012", {"10000000", "001", "100.00", "16.00"}),
                           lineRecord("0012", {"10000100", "002", "10.00", "0.00", "P2", "* AGUA"})});
    const auto shown = show();
    EXPECT_FALSE(shown.headerFound);
    EXPECT_TRUE(shown.messages.empty());
    const auto headers = all(PedidosT::file);
    ASSERT_EQ(headers.size(), 1u);
    const ConstRecordRef<PedidosT> h(headers[0]);
    EXPECT_EQ(h.text(PedidosT::createdTime), "13450000");
    EXPECT_EQ(h.text(PedidosT::preBillFlag), "N");
    // The header takes the counter as it stood, 41, and the counter moves on to 42.
    EXPECT_EQ(h.code(PedidosT::orderNumber), "00000041");
    EXPECT_EQ(orderCounter(), "00000042");
    EXPECT_EQ(h.code(PedidosT::waiterCode), "007");
    EXPECT_EQ(twoPlaces(h.number(PedidosT::subtotal)), "110.00");
    EXPECT_EQ(twoPlaces(h.number(PedidosT::service)), "10.00");  // 11.00 less the starred line's 1.00
    EXPECT_EQ(twoPlaces(h.number(PedidosT::tax)), "16.00");
    // 110.00 + 10.00 service + 16.00 tax. The tax is 16 percent of the 100.00 line alone, so the
    // service adds none.
    EXPECT_EQ(twoPlaces(h.number(PedidosT::total)), "136.00");
    EXPECT_EQ(twoPlaces(h.number(PedidosT::taxableBase)), "100.00");
    EXPECT_EQ(twoPlaces(h.number(PedidosT::exemptBase)), "10.00");
    EXPECT_EQ(h.number(PedidosT::servicePercentage), Decimal(10, 0));
    EXPECT_EQ(h.digit(PedidosT::decreePaymentForm), 0);
    EXPECT_TRUE(h.text(PedidosT::customerCode).find_first_not_of(' ') == std::string_view::npos);

    // A second showing of an unchanged order leaves every byte as it was.
    const auto before = all(PedidosT::file);
    const auto linesBefore = all(PedidosR::file);
    EXPECT_TRUE(show().headerFound);
    EXPECT_EQ(all(PedidosT::file), before);
    EXPECT_EQ(all(PedidosR::file), linesBefore);
    EXPECT_EQ(orderCounter(), "00000042");
}

TEST_F(OrderDisplayFiles, AZeroTotalDrawsAtEveryShowingAndTheCounterWraps) {
    // Two below the wrap. The order has no lines, so its total is zero and each showing draws
    // again: the first takes 99999998, the second 99999999, and the next value no longer fits
    // eight digits and starts again at zero.
    counters("99999998");
    show();
    EXPECT_EQ(ConstRecordRef<PedidosT>(all(PedidosT::file).at(0)).code(PedidosT::orderNumber), "99999998");
    show();
    EXPECT_EQ(ConstRecordRef<PedidosT>(all(PedidosT::file).at(0)).code(PedidosT::orderNumber), "99999999");
    EXPECT_EQ(orderCounter(), "00000000");
}

// No header is written without its number.
TEST_F(OrderDisplayFiles, AMissingCounterRecordIsSaidAndNoHeaderWritten) {
    IndexedFile f(data, records::Consecutivos::file);
    // Create starts the file afresh, which removes the counter record the constructor wrote.
    ASSERT_TRUE(f.open(OpenMode::Create).ok());
    EXPECT_TRUE(f.close().ok());
    const auto shown = show();
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].text, "Tabla consecutivos no existe!");
    EXPECT_TRUE(all(PedidosT::file).empty());
}

// Currency repricing: F1 36,50, rate 16,00, quantity 1.
TEST_F(OrderDisplayFiles, LinesFollowTheExchangeFactor) {
    company.setDigit(Empresas::repricingOnDisplay, 1);
    company.setDigit(Empresas::currency1PricesAndAmounts, 1);
    company.move(Empresas::currency1ExchangeFactor, d("36.50"));
    // Builds a product priced in the foreign currency at one level only. A line read at the wrong
    // level would find no price there, so LEVEL2 proves that the line's own level is used.
    auto product = [](const char* code, const char* net, const char* withTax, int askPrice, char level = '1') {
        Record<Productos> p;
        p.setText(Productos::productCode, code);
        const bool one = level == '1';
        p.move(one ? Productos::currencyPrice1 : Productos::currencyPrice2, d(net));
        p.move(one ? Productos::currencyPrice1WithTax : Productos::currencyPrice2WithTax, d(withTax));
        p.setDigit(Productos::askPrice, askPrice);
        return std::string(p.bytes());
    };
    // IDX has no foreign price and askPrice at 1, so its lines can't be priced from the product;
    // they follow the change of factor instead.
    write(Productos::file, {product("GROSS", "8.62", "10.00", 0), product("NET", "8.62", "10.00", 0),
                            product("RATE", "8.62", "10.00", 0), product("IDX", "0", "0", 1),
                            product("LEVEL2", "8.62", "10.00", 0, '2')});
    write(PedidosR::file, {lineRecord("0012", {"1", "001", "1.00", "16.00", "NET"}),
                           lineRecord("0012", {"2", "002", "1.00", "16.00", "IDX"}),
                           lineRecord("0012", {"3", "003", "1.00", "16.00", "LEVEL2", "X", '2'}),
                           lineRecord("0012", {"4", "004", "7.77", "16.00", "MISSING"})});
    // Amounts come in line-number order, so at(0) is NET, at(1) IDX, at(2) LEVEL2 and at(3)
    // MISSING.
    auto amounts = [&] {
        std::vector<std::string> out;
        for (const auto& image : all(PedidosR::file, PedidosR::byLineNumber))
            out.push_back(twoPlaces(ConstRecordRef<PedidosR>(image).number(PedidosR::lineAmount)));
        return out;
    };

    // Net price x factor; the line's own level; an unknown product stays.
    show();
    // 8.62 x 36.50 = 314.63 at both levels. IDX keeps its 1.00 because no earlier header holds a
    // factor to move from; this showing leaves 36.50 there for the next step.
    EXPECT_EQ(amounts(), (std::vector<std::string>{"314.63", "1.00", "314.63", "7.77"}));

    // An indexed line moves from the factor kept in the header to the new one...
    company.move(Empresas::currency1ExchangeFactor, d("40.00"));
    write(PedidosR::file, {});
    {
        IndexedFile f(data, PedidosR::file);
        ASSERT_TRUE(f.open(OpenMode::Update).ok());
        // Same table and time as the IDX line on file, so the rewrite replaces that record and
        // only the amount changes.
        auto image = lineRecord("0012", {"2", "002", "314.66", "16.00", "IDX"});
        f.setRecord(image);
        ASSERT_TRUE(f.rewrite().ok());
        EXPECT_TRUE(f.close().ok());
    }
    show();
    // 314.66 / 36.50 is 8.62 at two decimals, and 8.62 x 40.00 = 344.80. Carrying the full
    // quotient would give 344.83.
    EXPECT_EQ(amounts().at(1), "344.80");
    // ...and stays when the factor has not changed since.
    show();
    // The previous showing stored 40.00 in the header. Without that, the line would be raised
    // again at every showing.
    EXPECT_EQ(amounts().at(1), "344.80");

    // Tax-included prices: divided by 1 + rate, the divisor cut to 3 decimals.
    company.setDigit(Empresas::pricesInCurrency1, 1);
    company.move(Empresas::currency1ExchangeFactor, d("36.50"));
    write(PedidosR::file, {});
    {
        IndexedFile f(data, PedidosR::file);
        ASSERT_TRUE(f.open(OpenMode::Update).ok());
        // Both amounts go back to 1.00, so the figures below can only come from a new calculation.
        // The rate of 16.25 is chosen because 1.1625 has a fourth decimal to lose.
        for (auto l : {lineRecord("0012", {"1", "001", "1.00", "16.00", "NET"}),
                       lineRecord("0012", {"3", "003", "1.00", "16.25", "LEVEL2", "X", '2'})}) {
            f.setRecord(l);
            ASSERT_TRUE(f.rewrite().ok());
        }
        EXPECT_TRUE(f.close().ok());
    }
    show();
    const auto after = amounts();
    // 365.00 / 1.160 = 314.655, rounded up to 314.66.
    EXPECT_EQ(after.at(0), "314.66");
    // Dividing by the uncut 1.1625 would give 313.98.
    EXPECT_EQ(after.at(2), "314.11");  // 365,00 / 1,162
}

TEST_F(OrderDisplayFiles, TheLastMatchingRateDecidesTheDecreeRate) {
    company.setDigit(Empresas::decree2602, 1);
    // The lines match rate2, then rate1, and the last one, at 5.00, matches none of the three. A
    // line without a match leaves the earlier choice standing, so 16.00 from the second line
    // decides.
    write(PedidosR::file,
          {lineRecord("0012", {"1", "001", "10.00", "8.00"}), lineRecord("0012", {"2", "002", "10.00", "16.00"}),
           lineRecord("0012", {"3", "003", "10.00", "5.00"})});
    const auto shown = show();
    ASSERT_TRUE(shown.decreeRate.has_value());
    EXPECT_EQ(*shown.decreeRate, "1600");
    EXPECT_EQ(*shown.decreeActive, "0");
    const ConstRecordRef<PedidosT> h(all(PedidosT::file).at(0));
    EXPECT_EQ(twoPlaces(h.number(PedidosT::appliedTaxRate)), "16.00");
    // Each line is still taxed at its own rate; the rate chosen for the header does not replace
    // it.
    EXPECT_EQ(twoPlaces(h.number(PedidosT::tax)), "2.90");  // 0,80 + 1,60 + 0,50
}

TEST_F(OrderDisplayFiles, ARewrittenHeaderCarriesWhatOtherFormsWrote) {
    Record<PedidosT> h;
    h.setText(PedidosT::tableCode, "0012");
    h.setText(PedidosT::customerCode, "V12345678");
    // A field the showing has no figure for: it must come through the rewrite unchanged.
    h.move(PedidosT::paymentRow(3).amountPaid, d("5.00"));
    h.setCode(PedidosT::orderNumber, "00000007");
    h.setText(PedidosT::createdTime, "09000000");
    write(PedidosT::file, {std::string(h.bytes())});
    write(PedidosR::file, {lineRecord("0012", {"1", "001", "10.00"})});
    company.move(Empresas::currency1ExchangeFactor, d("36.50"));
    company.setDigit(Empresas::currency1EquivalentShown, 1);
    const auto shown = show();
    const ConstRecordRef<PedidosT> after(all(PedidosT::file).at(0));
    EXPECT_EQ(after.text(PedidosT::customerCode), "V12345678   ");
    EXPECT_EQ(twoPlaces(after.number(PedidosT::paymentRow(3).amountPaid)), "5.00");
    // The header already has a number and the total is not zero, so none is drawn; the counter
    // check at the end confirms it.
    EXPECT_EQ(after.code(PedidosT::orderNumber), "00000007");
    EXPECT_EQ(after.text(PedidosT::createdTime), "09000000");
    // Unlike the fields above, the factor is refreshed from the company record.
    EXPECT_EQ(twoPlaces(after.number(PedidosT::currency1Factor)), "36.50");
    ASSERT_TRUE(shown.converted.has_value());
    // 10.00 / 36.50 = 0.27 at two decimals; the line has a zero rate and no service is set, so the
    // total is just the 10.00.
    EXPECT_EQ(twoPlaces(*shown.converted), "0.27");
    EXPECT_EQ(orderCounter(), "00000041");
}


// The lines a showing changes are written as one unit, the header it keeps
// as another, and a showing that changes neither (most of them) opens none.
TEST_F(OrderDisplayFiles, TheLinesItChangesAreOneUnitAndAnUnchangedShowingCommitsNone) {
    Record<PedidosT> header;  // on file already: the showing draws no order number
    header.setText(PedidosT::tableCode, "0012");
    header.setCode(PedidosT::orderNumber, "00000007");
    write(PedidosT::file, {std::string(header.bytes())});
    // 001 is already right; 003 and 004 become 002 and 003, so two of the three lines need
    // writing.
    write(PedidosR::file, {lineRecord("0012", {"10000000", "001"}), lineRecord("0012", {"10000100", "003"}),
                           lineRecord("0012", {"10000200", "004"})});
    // Both counts keep running, so they are noted after the test's own files are written and only
    // the differences are compared.
    const auto commits = platform::data::unitCommitsSoFar();
    const auto writes = platform::data::unitWritesSoFar();
    EXPECT_TRUE(show().messages.empty());
    // One commit for the two lines together and one for the header, whose stored figures were
    // still blank.
    EXPECT_EQ(platform::data::unitCommitsSoFar() - commits, 2u);
    EXPECT_EQ(platform::data::unitWritesSoFar() - writes, 3u) << "only the two renumbered lines and the header";
    (void)show();
    EXPECT_EQ(platform::data::unitCommitsSoFar() - commits, 2u) << "a showing that changed nothing committed";
}

// Another station holds the last line: the showing stops at the order's hold,
// before the line renumbered ahead of it is rewritten: the lines are whole or
// not written.
TEST_F(OrderDisplayFiles, ALineHeldElsewhereLeavesEveryLineAsItWas) {
    // The numbers start at 002, so both lines would have to change, to 001 and 002.
    const std::vector<std::string> lines = {lineRecord("0012", {"10000000", "002"}),
                                            lineRecord("0012", {"10000100", "003"})};
    write(PedidosR::file, lines);
    // A copy of the context reaches the same files; only the station name differs, which makes its
    // hold a foreign one to show().
    platform::data::DataContext other = data;
    other.station = "OTRA";
    IndexedFile held(other, PedidosR::file);
    ASSERT_TRUE(held.open(OpenMode::Update).ok());
    held.setRecord(lines[1]);
    // The record stays held until this handle is closed, so it covers both showings below.
    ASSERT_TRUE(held.read(0, platform::data::LockMode::With).ok());
    std::string told;
    {
        // Inside a Scope the failure comes out as FileFailed. The braces end the Scope before the
        // second showing, which must report through its messages instead.
        platform::operation::Scope operation;
        try {
            (void)show();
        } catch (const platform::data::FileFailed& stopped) {
            told = stopped.what();
        }
    }
    // Outside an operation nothing is thrown: the showing's own words.
    EXPECT_EQ(show().messages.size(), 1u);
    EXPECT_TRUE(held.close().ok());
    // told stays empty if nothing was thrown, so this also checks the throw. The text names the
    // held line by table and entry time.
    EXPECT_EQ(told, "Problemas al grabar PEDIDOS-R: registro 0012 10000100 bloqueado por otra estación (99)!");
    // The first line was free and due to become 001; finding it still at 002 shows that nothing
    // was written ahead of the held one.
    EXPECT_EQ(all(PedidosR::file), lines);
}

}  // namespace
