#include "forms/access/start_check.h"

#include "forms/access/startup_loading.h"
#include "forms/common/record_access.h"
#include "platform/data/folder_check.h"
#include "records/empresas.h"

namespace forms::access {

std::optional<std::string> startRefusal(const platform::data::DataContext& data) {
    if (auto wrong = platform::data::checkFolderFiles(data)) return wrong;
    // The start form reads the company as it opens; read here first, a
    // company that cannot be read stops the station before its login writes.
    try {
        (void)common::findByKey<records::Empresas>(data, kCompanyRecordCode);
    } catch (const common::ReadFailed& failed) {
        return std::string(failed.what());
    }
    return std::nullopt;
}

}  // namespace forms::access
