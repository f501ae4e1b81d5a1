/*
 * Builds picture paths in place inside the shared CAMPO item: pictureFolderEnd gives the position
 * where a name starts, and the other two overwrite from there, leaving the folder in front intact
 * for the next name.
 */
#include "forms/common/campo_picture.h"

#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "platform/values/decimal.h"
#include "platform/values/text_length.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {

int pictureFolderEnd(std::string_view campo) {
    using platform::text::cut;
    const std::string_view folder = platform::text::trimRight(cut(campo, platform::values::kCampoWidth));
    // A folder of 7 characters gives 8, a blank one 0 + 1 = 1.
    return static_cast<int>(folder.size()) + 1;
}

std::string pictureInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                           std::string_view fileName) {
    using records::items::TamanoCampo;
    const records::ConstRecordRef<TamanoCampo> size(tamanoCampo.view());
    const auto position = static_cast<std::size_t>(platform::values::wholePart(size.number(TamanoCampo::position)));
    // The padding matters: after a 12-character name, a 5-character one brings 7 blanks that wipe
    // the old tail.
    const std::string name = platform::text::fit(fileName, kPictureNameWidth);
    const std::size_t nameLength = platform::text::trimRight(name).size();
    // Testing position first keeps the unsigned position - 1 from wrapping at 0. Padding lost at
    // the end is not logged; a 10-character name at position 75 needs 74 + 10 = 84 and is.
    if (position > 0 && position - 1 + nameLength > campo.size())
        platform::log::warning("EMPRESAS: la carpeta de imágenes es demasiado larga para el nombre " +
                               std::string(platform::text::cut(name, nameLength)));
    platform::values::writeAtPosition(campo.bytes(), position, name);
    return campo.text();
}

std::optional<std::string> backgroundInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                                             std::string_view backgroundName) {
    if (platform::text::isBlank(backgroundName)) return std::nullopt;
    return pictureInCampo(campo, tamanoCampo, backgroundName);
}

}  // namespace forms::common
