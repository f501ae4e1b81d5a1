// Windows-1252 <-> QString and caption line breaks.
#include "platform/qt/qt_text.h"

#include "platform/text/cp1252.h"

namespace platform::qt {

// Carries text between Windows-1252 bytes and QString by way of UTF-8; the two caption functions
// build on toQString.
QString toQString(std::string_view cp1252) { return QString::fromStdString(platform::text::cp1252ToUtf8(cp1252)); }

QString captionLines(std::string_view cp1252) {
    QString text = toQString(cp1252);
    // Pairs go first: if lone CRs were replaced before them, "a\r\nb" would become "a\n\nb" and
    // show an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString captionForMnemonicWidget(std::string_view cp1252) {
    QString text = captionLines(cp1252);
    text.replace(QChar('&'), QStringLiteral("&&"));
    return text;
}

std::optional<std::string> toBytes(const QString& text) { return platform::text::utf8ToCp1252(text.toStdString()); }

}  // namespace platform::qt
