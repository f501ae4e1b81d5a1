/*
 * Fills a DataContext from the records' catalogue, a folder and a station name; the TempWorkdir
 * form first resolves an empty name, while the path form takes it as given.
 */
#include "tests/support/data_context.h"

#include "records/data_catalogue.h"

namespace ostrel::testing {

platform::data::DataContext dataContext(const TempWorkdir& dir, const std::string& station) {
    return dataContext(dir.path(), station.empty() ? dir.station() : station);
}

platform::data::DataContext dataContext(const std::filesystem::path& workdir, const std::string& station) {
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = workdir;
    context.station = station;
    return context;
}

}  // namespace ostrel::testing
