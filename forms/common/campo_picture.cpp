#include "forms/common/campo_picture.h"

#include "platform/log/log.h"
#include "platform/values/decimal.h"
#include "platform/values/text_length.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::common {

int pictureFolderEnd(std::string_view campo) {
    const std::string_view folder = campo.substr(0, platform::values::kCampoWidth);
    const auto last = folder.find_last_not_of(' ');
    return last == std::string_view::npos ? 1 : static_cast<int>(last) + 2;
}

std::string pictureInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                           std::string_view fileName) {
    using records::items::TamanoCampo;
    const records::ConstRecordRef<TamanoCampo> size(tamanoCampo.view());
    const auto position = static_cast<std::size_t>(platform::values::wholePart(size.number(TamanoCampo::position)));
    std::string name(fileName.substr(0, kPictureNameWidth));
    name.resize(kPictureNameWidth, ' ');
    const auto last = name.find_last_not_of(' ');
    const std::size_t nameLength = last == std::string::npos ? 0 : last + 1;
    if (position > 0 && position - 1 + nameLength > campo.size())
        platform::log::warning("EMPRESAS: la carpeta de imágenes es demasiado larga para el nombre " +
                               name.substr(0, nameLength));
    platform::values::writeAtPosition(campo.bytes(), position, name);
    return campo.text();
}

std::optional<std::string> backgroundInCampo(platform::items::Item& campo, const platform::items::Item& tamanoCampo,
                                             std::string_view backgroundName) {
    if (backgroundName.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    return pictureInCampo(campo, tamanoCampo, backgroundName);
}

}  // namespace forms::common
