// Pictures of buttons and images: the file the core resolved, read once per
// change. A missing or unreadable file gives an empty picture (nothing is
// drawn); the core has already reported the failed call.
#pragma once

#include <string>

#include <QPixmap>

namespace platform::qt {

QPixmap loadPicture(const std::string& localPath);

}  // namespace platform::qt
