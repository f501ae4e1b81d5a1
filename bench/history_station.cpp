// The station of the history reports' benchmarks; see history_station.h.
#include "bench/history_station.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "bench/bench_support.h"
#include "records/items/startup.h"
#include "tools/closingday/closing_day.h"

namespace bench {

namespace {

// Called from the initializer of folder_, the first member declared, so the folder and its empty
// files exist before paths_ and services_ are built on them.
std::filesystem::path emptied(std::string_view name) {
    const auto folder = freshFolder(name);
    createEmptyFiles(dataAt(folder));
    return folder;
}

}  // namespace

HistoryStation::HistoryStation(std::string_view name)
    : folder_(emptied(name)),
      paths_(platform::data::StationPaths::make(folder_, "BENCH")),
      runner_(paths_),
      clock_("20261214", "12000000"),
      services_(paths_, runner_, clock_) {
    services_.items().bind(records::items::kRegEmpPar).set(tools::closingday::companyRecord());
    // The same date as clock_ holds; change the two together.
    services_.items().bind(records::items::kFechaSistema).set("20261214");
}

HistoryStation::~HistoryStation() {
    // With an error_code a failed removal is dropped; the throwing overload would end the process
    // from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string HistoryStation::report(std::string_view name) const {
    // A report that was never written does not open and reads as an empty string, which sameBytes
    // counts on.
    std::ifstream in(folder_ / "REPORTES" / (std::string(name) + ".TXT"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double timed(const std::function<bool()>& build) {
    const auto start = std::chrono::steady_clock::now();
    if (!build()) std::abort();
    // Seconds as a fraction: a build of 1500 ms gives 1.5.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool sameBytes(HistoryStation& station, std::string_view name, const std::function<bool()>& reference,
               const std::function<bool()>& build) {
    const auto start = std::chrono::steady_clock::now();
    if (!reference()) return false;
    const auto referenced = std::chrono::steady_clock::now();
    // Read before build runs, because both leave their report under the same name.
    const std::string expected = station.report(name);
    if (!build()) return false;
    const auto built = std::chrono::steady_clock::now();
    std::cerr << "rango pequeño: recorrido simple " << std::chrono::duration<double>(referenced - start).count()
              << " s, reporte " << std::chrono::duration<double>(built - referenced).count() << " s" << std::endl;
    // Without the empty check, two runs that wrote nothing would compare "" with "" and pass.
    return !expected.empty() && station.report(name) == expected;
}

}  // namespace bench
