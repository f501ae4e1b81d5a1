// The start-up part of the demo restaurant (company, users, cash desks, tax
// periods, station configuration, pictures): what the start form loads and
// what a login needs.
#include <stdexcept>

#include "platform/data/indexed_file.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace startup {

void writeRecords(const platform::data::DataContext& data, std::string_view file,
                  const std::vector<std::string>& images) {
    platform::data::IndexedFile out(data, file);
    if (!out.open(platform::data::OpenMode::Update).ok())
        throw std::runtime_error("no se pudo abrir " + std::string(file) + " (estado " + std::string(out.statusCode()) +
                                 ")");
    for (const auto& image : images) {
        out.setRecord(image);
        if (!out.write().ok())
            throw std::runtime_error("no se pudo grabar un registro en " + std::string(file) + " (estado " +
                                     std::string(out.statusCode()) + ")");
    }
    (void)out.close();  // the writes answered; the close commits nothing
}

}  // namespace startup

void addStartupData(const DemoOptions& options, const platform::data::DataContext& data) {
    startup::addCompany(data);
    startup::addUsers(data);
    startup::addCashDesks(data);
    startup::addTaxPeriods(options, data);

    const auto paths = platform::data::StationPaths::make(options.workdir, options.station);
    startup::writeStationFiles(paths);
    startup::writePictures(paths);
}

}  // namespace tools::demo
