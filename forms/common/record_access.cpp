#include "forms/common/record_access.h"

namespace forms::common {

OpenFile::OpenFile(const platform::data::DataContext& data, std::string_view name, platform::data::OpenMode mode)
    : file_(data, name), opened_(file_.open(mode)) {}

OpenFile::~OpenFile() { close(); }

void OpenFile::close() {
    if (file_.isOpen()) file_.close();
}

}  // namespace forms::common
