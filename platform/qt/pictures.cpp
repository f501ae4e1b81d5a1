// Reading picture files (BMP and the other formats Qt reads).
#include "platform/qt/pictures.h"

#include <QFile>
#include <QImageReader>

namespace platform::qt {

QPixmap loadPicture(const std::string& localPath) {
    if (localPath.empty()) return {};
    QImageReader reader(QFile::decodeName(localPath.c_str()));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image);
}

}  // namespace platform::qt
