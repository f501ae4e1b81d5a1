// Texts at the window boundary: the core's Windows-1252 bytes to and from
// the QString a widget shows, and captions of several lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace platform::qt {

// Windows-1252 bytes as a QString.
QString toQString(std::string_view cp1252);
// A caption as drawn without mnemonics: its CR LF line breaks become "\n".
QString captionLines(std::string_view cp1252);
// The same for widgets that read "&" as a mnemonic mark (radio buttons,
// check boxes, group boxes): every "&" is doubled so it shows as itself.
QString captionForMnemonicWidget(std::string_view cp1252);
// Typed text back to Windows-1252; nullopt when a character has no byte there.
std::optional<std::string> toBytes(const QString& text);

}  // namespace platform::qt
