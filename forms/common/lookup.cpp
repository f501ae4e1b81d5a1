/*
 * Turns a code into a name in two ways. The screen functions read through a file the caller has
 * opened and return only the text, while the three printed readers share one template that hands
 * back a copy of the whole record and varies by file only in the name field and the test for a
 * retired status.
 */
#include "forms/common/lookup.h"

#include "platform/log/log.h"
#include "platform/text/cp1252.h"
#include "records/mesas.h"
#include "records/mesoneros.h"

namespace forms::common {

std::string unknownName(std::size_t width) {
    std::string name(kUnknownName);
    // Only lengthens: a width of 30 gives the five characters and 25 blanks, but a width under 5
    // still returns all five.
    if (name.size() < width) name.resize(width, ' ');
    return name;
}

std::string tableName(platform::data::IndexedFile& mesas, std::string_view tableCode) {
    return nameByCode<records::Mesas>(mesas, tableCode, records::Mesas::tableName);
}

std::string waiterName(platform::data::IndexedFile& mesoneros, std::string_view waiterCode) {
    return nameByCode<records::Mesoneros>(mesoneros, waiterCode, records::Mesoneros::waiterName);
}

namespace {

template <class L, class Retired>
LookedUp<L> lookUp(const platform::data::DataContext& data, std::string_view key, const records::TextField<L>& name,
                   Retired retired) {
    LookedUp<L> looked;
    const auto found = findByKey<L>(data, key);
    if (found) {
        looked.record = *found;
        looked.found = !retired(found->bytesOf(L::status)[0]);
    } else {
        // The code asked for goes into the otherwise unfilled record, so a caller can still print
        // it beside the placeholder. A plain not-found is an ordinary answer and is not logged;
        // other failures are.
        looked.record.setKey(0, key);
        if (!found.notFound())
            platform::log::warning(std::string(L::file) + ": no se pudo leer \"" + platform::text::cp1252ToUtf8(key) +
                                   "\"; se imprime como no encontrado");
    }
    // Reached by missing and retired records alike; a retired one keeps its other fields as read.
    if (!looked.found) looked.record.setText(name, unknownName(static_cast<std::size_t>(name.length)));
    return looked;
}

bool retiredAtOne(char status) { return platform::values::digitOf(status) == 1; }

}  // namespace

LookedUp<records::Mesas> LEERMESA(const platform::data::DataContext& data, std::string_view tableCode) {
    return lookUp<records::Mesas>(data, tableCode, records::Mesas::tableName, retiredAtOne);
}

LookedUp<records::Mesoneros> LEERMESONERO(const platform::data::DataContext& data, std::string_view waiterCode) {
    return lookUp<records::Mesoneros>(data, waiterCode, records::Mesoneros::waiterName, retiredAtOne);
}

LookedUp<records::Clientes> LEERCLIENTE(const platform::data::DataContext& data, std::string_view customerCode) {
    return lookUp<records::Clientes>(data, customerCode, records::Clientes::customerName,
                                     [](char status) { return status == records::Clientes::printedAsMissing; });
}

}  // namespace forms::common
