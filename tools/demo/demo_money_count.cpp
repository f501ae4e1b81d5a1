// The demo's money count: the twelve denominations the count report names
// (notes of 100 to 2, coins of 1 to 0,05) and desk 01's stored count, as the
// count form leaves it: 830,00 in notes and coins, a fund of 100,00, cards
// and 20 dollars at the company's 36,50.
#include <string>
#include <vector>

#include "records/conteodinero.h"
#include "records/denominaciones.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/demo_amounts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

using platform::values::Decimal;
using records::ConteoDinero;
using records::Denominaciones;

// Turns one table of denominations into both the denomination records and desk 01's stored count.
// Codes and count rows both follow the table's order, so row 3 belongs to code 03 and a reordering
// moves both. Amounts are decimals throughout, and the count's totals are worked out from the rows
// rather than entered.
struct Denomination {
    std::string_view caption;
    std::int64_t thousandths;  // face value, 3 decimals
    int counted;               // desk 01's count
};

// Face values need three decimals because of the 0,125 coin, which whole cents could not hold.
constexpr Denomination kDenominations[] = {
    {"Bs. 100", 100000, 3}, {"Bs. 50", 50000, 4},  {"Bs. 20", 20000, 10}, {"Bs. 10", 10000, 7},
    {"Bs. 5", 5000, 6},     {"Bs. 2", 2000, 5},    {"Bs. 1", 1000, 12},   {"Bs. 0,50", 500, 8},
    {"Bs. 0,25", 250, 4},   {"Bs. 0,125", 125, 8}, {"Bs. 0,10", 100, 10}, {"Bs. 0,05", 50, 20},
};

std::string denomination(int code, const Denomination& d) {
    records::Record<Denominaciones> r;
    // Pads to two digits, so 9 becomes "09" and 12 stays as it is.
    r.setText(Denominaciones::denominationCode, (code < 10 ? "0" : "") + std::to_string(code));
    r.setText(Denominaciones::caption, d.caption);
    r.move(Denominaciones::faceValue, Decimal{d.thousandths, 3});
    return std::string(r.bytes());
}

std::string deskOneCount() {
    records::Record<ConteoDinero> r;
    r.setCode(ConteoDinero::deskCode, "01");
    Decimal notesAndCoins = cents(0);
    for (int i = 1; i <= ConteoDinero::rowCount; ++i) {
        // Rows beyond the table are still written, with zero quantity, value and amount, so that
        // no row is left unfilled.
        const bool loaded = i <= static_cast<int>(std::size(kDenominations));
        const Denomination d = loaded ? kDenominations[i - 1] : Denomination{"", 0, 0};
        // The product carries three decimals and is cut to two. Eight coins of 0,125 give exactly
        // 1,00, but an odd count of them would lose half a cent.
        const Decimal amount = platform::values::truncate(Decimal{d.counted, 0} * Decimal{d.thousandths, 3}, 2);
        // The row is a view onto the record's own bytes, so the moves below fill r directly. Rows
        // are counted from 1, while the table is indexed from 0.
        records::RecordRef<records::CountRow> row(
            r.mutableBytes().subspan(static_cast<std::size_t>(ConteoDinero::rowAt(i)), records::CountRow::length));
        row.move(records::CountRow::quantity, Decimal{d.counted, 0});
        row.move(records::CountRow::faceValue, Decimal{d.thousandths, 3});
        row.move(records::CountRow::rowAmount, amount);
        notesAndCoins = notesAndCoins + amount;
    }
    const Decimal fund = cents(10000), debit = cents(25000), credit = cents(18050), dollars = cents(2000);
    // The fund is taken out of the cash, and so out of the total as well: 830,00 less 100,00
    // leaves 730,00.
    const Decimal cash = notesAndCoins - fund;
    r.move(ConteoDinero::fixedFund, fund);
    r.move(ConteoDinero::cash, cash);
    r.move(ConteoDinero::debitCards, debit);
    r.move(ConteoDinero::creditCards, credit);
    r.move(ConteoDinero::foodVouchers, cents(0));
    r.move(ConteoDinero::cheques, cents(0));
    r.move(ConteoDinero::others, cents(0));
    r.move(ConteoDinero::foreignCurrency, dollars);
    // Dollars are stored unconverted above and converted only here: 20,00 at 36,50 adds 730,00.
    // With 730,00 in cash, 250,00 debit and 180,50 credit, the total is 1890,50.
    r.move(ConteoDinero::countTotal, cash + debit + credit + platform::values::truncate(dollars * cents(3650), 2));
    r.move(ConteoDinero::reservedAmount, cents(0));
    return std::string(r.bytes());
}

}  // namespace

// The options are not used, so the count is the same for any demo date.
void addMoneyCountData(const DemoOptions&, const platform::data::DataContext& data) {
    std::vector<std::string> denominations;
    int code = 0;
    for (const Denomination& d : kDenominations) denominations.push_back(denomination(++code, d));
    startup::writeRecords(data, Denominaciones::file, denominations);
    startup::writeRecords(data, ConteoDinero::file, {deskOneCount()});
}

}  // namespace tools::demo
