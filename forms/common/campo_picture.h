// Picture paths from the company's picture folder. The start form copies the
// folder into CAMPO and keeps in TAMANO-CAMPO the position right after it;
// every form then writes a picture's 12-character file name into CAMPO at
// that position and hands CAMPO's 80 characters to the picture property,
// which maps the Windows path to this station. CAMPO keeps the last name
// written, and a name never runs past CAMPO's end, however long the folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/items/item.h"

namespace forms::common {

inline constexpr std::size_t kPictureNameWidth = 12;

// The position right after the picture folder's text in CAMPO (1-based; 1
// for a blank folder), what the start form stores in TAMANO-CAMPO. It
// follows the folder's last character, so a folder with a blank inside it
// keeps its whole text.
int pictureFolderEnd(std::string_view campo);

// Writes `fileName` (blank-padded or cut to 12) into `campo` at the position
// `tamanoCampo` holds, as far as CAMPO reaches, and answers CAMPO's 80
// characters. Position 0 (no folder measured) writes nothing; a name cut by
// the end of CAMPO is logged.
std::string pictureInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                           std::string_view fileName);

// The company's background picture (`backgroundName`, REG-EMP-PAR's name
// field) by the same rule; nullopt, CAMPO untouched, when the name is blank:
// the image keeps its designed picture.
std::optional<std::string> backgroundInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                                             std::string_view backgroundName);

}  // namespace forms::common
