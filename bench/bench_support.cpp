#include "bench/bench_support.h"

#include <algorithm>
#include <cstdlib>

#include "records/data_catalogue.h"

namespace bench {

using platform::data::IndexedFile;
using platform::data::OpenMode;

std::filesystem::path freshFolder(std::string_view name) {
    const char* given = std::getenv("OSTREL_BENCH_DIR");
    const std::filesystem::path dir = given ? std::filesystem::path(given)
                                            : std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

platform::data::DataContext dataAt(const std::filesystem::path& folder) {
    platform::data::DataContext data;
    data.catalogue = records::dataCatalogue();
    data.workdir = folder;
    return data;
}

double p99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

void createEmptyFiles(const platform::data::DataContext& data) {
    for (const auto& entry : data.catalogue->entries()) {
        if (entry.scratch) continue;
        IndexedFile file(data, entry.name);
        file.open(OpenMode::Create);
        file.close();
    }
}

void writeAll(const platform::data::DataContext& data, std::string_view name,
              const std::function<std::string(int)>& make, int count) {
    IndexedFile file(data, name);
    file.open(OpenMode::Create);
    {
        platform::data::BulkScope bulk(file);
        for (int i = 0; i < count; ++i) {
            file.setRecord(make(i));
            file.write();
        }
    }
    file.close();
}

void writeAll(const platform::data::DataContext& data, std::string_view name, const std::vector<std::string>& rows) {
    writeAll(
        data, name, [&](int i) { return rows[static_cast<std::size_t>(i)]; }, static_cast<int>(rows.size()));
}

}  // namespace bench
