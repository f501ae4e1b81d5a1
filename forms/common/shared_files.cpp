// The shared data files of a station run (see shared_files.h).
#include "forms/common/shared_files.h"

#include <memory>

#include "platform/data/data_context.h"
#include "platform/items/registry.h"

namespace forms::common {

platform::data::IndexedFile& bindSharedFile(platform::forms::Context& context, std::string_view name) {
    auto& data = context.service<platform::data::DataContext>();
    return context.service<platform::items::Registry>().bindShared<platform::data::IndexedFile>(
        name, [&data, name] { return std::make_shared<platform::data::IndexedFile>(data, name); });
}

}  // namespace forms::common
