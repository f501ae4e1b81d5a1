// The demo tax-rate period: one period from ten years before the demo's date
// to ten years after it, so that the start form always finds the rates.
#include <algorithm>
#include <cstdio>
#include <string>

#include "records/record.h"
#include "records/tasasiva.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::startup {

using platform::values::Decimal;
using records::Tasasiva;

namespace {

constexpr int kYearsEitherSide = 10;

std::string yearText(int year) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", std::clamp(year, 1, 9999));
    return text;
}

}  // namespace

void addTaxPeriods(const DemoOptions& options, const platform::data::DataContext& data) {
    const int year = std::stoi(options.date.substr(0, 4));

    records::Record<Tasasiva> period;
    period.setDate(Tasasiva::validFrom, yearText(year - kYearsEitherSide) + "0101");
    period.setDate(Tasasiva::validTo, yearText(year + kYearsEitherSide) + "1231");
    period.move(Tasasiva::rate1, Decimal{1600, 2});  // general rate
    period.move(Tasasiva::rate2, Decimal{800, 2});   // reduced rate
    period.move(Tasasiva::rate3, Decimal{3100, 2});  // luxury goods
    period.move(Tasasiva::rate4, Decimal{0, 2});     // exempt

    writeRecords(data, Tasasiva::file, {std::string(period.bytes())});
}

}  // namespace tools::demo::startup
