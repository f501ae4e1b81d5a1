#include "forms/common/lookup.h"

#include "records/mesas.h"
#include "records/mesoneros.h"

namespace forms::common {

std::string unknownName(std::size_t width) {
    std::string name(kUnknownName);
    if (name.size() < width) name.resize(width, ' ');
    return name;
}

std::string tableName(platform::data::IndexedFile& mesas, std::string_view tableCode) {
    return nameByCode<records::Mesas>(mesas, tableCode, records::Mesas::tableName);
}

std::string waiterName(platform::data::IndexedFile& mesoneros, std::string_view waiterCode) {
    return nameByCode<records::Mesoneros>(mesoneros, waiterCode, records::Mesoneros::waiterName);
}

}  // namespace forms::common
