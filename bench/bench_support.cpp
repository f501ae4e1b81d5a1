#include "bench/bench_support.h"

namespace bench {

using platform::data::IndexedFile;
using platform::data::OpenMode;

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
