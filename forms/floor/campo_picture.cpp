/*
 * Places a picture's file name behind the folder in CAMPO and returns the item's text as the path,
 * so each call changes the shared item.
 */
#include "forms/floor/campo_picture.h"

#include "platform/values/decimal.h"
#include "platform/values/text_length.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::floor {

namespace {
constexpr std::size_t kPictureNameWidth = 12;
}

std::string pictureInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                           std::string_view fileName) {
    using records::items::TamanoCampo;
    const records::ConstRecordRef<TamanoCampo> size(tamanoCampo.view());
    const auto position = platform::values::wholePart(size.number(TamanoCampo::position));
    std::string name(fileName.substr(0, kPictureNameWidth));
    // Padding to the full 12 lets a short name wipe the tail of a longer one from an earlier call:
    // "A.BMP" brings 7 blanks.
    name.resize(kPictureNameWidth, ' ');
    platform::values::writeAtPosition(campo.bytes(), static_cast<std::size_t>(position), name);
    return campo.text();
}

}  // namespace forms::floor
