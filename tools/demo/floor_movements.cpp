// The back office's stock movements the kardex reads (DETALLES): entries
// (kind 31) and exits (kind 32) of the hamburger, the soft drink and the
// coffee over the week before the demo's day, one of them annulled ("A") and
// one of another kind (33) that the kardex leaves out.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "records/detalles.h"
#include "records/record.h"
#include "tools/demo/floor_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo::floor {

namespace {

using platform::values::Decimal;
using records::Detalles;

// The demo's day less `days`, as YYYYMMDD.
std::string daysBefore(std::string_view yyyymmdd, int days) {
    namespace ch = std::chrono;
    const ch::year_month_day day{ch::year{std::stoi(std::string(yyyymmdd.substr(0, 4)))},
                                 ch::month{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(4, 2))))},
                                 ch::day{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(6, 2))))}};
    const ch::year_month_day earlier{ch::sys_days{day} - ch::days{days}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(earlier.year()),
                  static_cast<unsigned>(earlier.month()), static_cast<unsigned>(earlier.day()));
    return text;
}

struct Movement {
    char status;
    const char* kind;
    const char* product;
    int daysBefore;
    int units;
};

std::string movement(const Movement& m, std::string_view date, int number) {
    records::Record<Detalles> r;
    r.mutableBytes()[0] = m.status;
    r.mutableBytes()[1] = m.kind[0];
    r.mutableBytes()[2] = m.kind[1];
    char rest[16];
    std::snprintf(rest, sizeof rest, "%011d", number);
    r.setText(Detalles::key0Rest, rest);
    r.setText(Detalles::productCode, m.product);
    r.setDate(Detalles::movementDate, date);
    r.move(Detalles::quantity, Decimal{m.units, 0});
    return std::string(r.bytes());
}

}  // namespace

void addStockMovements(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::vector<Movement> movements = {
        {' ', "31", "HAMB01", 7, 40}, {' ', "31", "REF01", 7, 120}, {' ', "31", "CAF01", 6, 60},
        {' ', "32", "HAMB01", 5, 3},  {'A', "31", "REF01", 4, 24},  {' ', "32", "REF01", 3, 6},
        {' ', "33", "CAF01", 2, 5},   {' ', "31", "HAMB01", 1, 20},
    };
    std::vector<std::string> records;
    int number = 0;
    for (const auto& m : movements) records.push_back(movement(m, daysBefore(options.date, m.daysBefore), ++number));
    startup::writeRecords(data, Detalles::file, records);
}

}  // namespace tools::demo::floor
