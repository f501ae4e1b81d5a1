// Button pictures from the company's picture folder: the 12-character file
// name is written into CAMPO right after the folder (position TAMANO-CAMPO)
// and the whole 80 characters are the path. CAMPO keeps the last name
// written; a name never runs past the end of CAMPO, however long the folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/items/item.h"

namespace forms::floor {

// Writes `fileName` (blank-padded to 12) into `campo` at `tamanoCampo`'s
// position and answers CAMPO's 80 characters.
std::string pictureInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                           std::string_view fileName);

}  // namespace forms::floor
