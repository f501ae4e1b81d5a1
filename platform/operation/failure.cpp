// The one text of a failure; see failure.h.
#include "platform/operation/failure.h"

namespace platform::operation {

std::string statusDigits(int status) {
    // Two characters suffice only for 0 to 99: 7 gives '0' and '7', 92 gives '9' and '2'. Others,
    // such as 100 or -1, are written as plain numbers.
    if (status < 0 || status > 99) return std::to_string(status);
    return std::string{static_cast<char>('0' + status / 10), static_cast<char>('0' + status % 10)};
}

std::string Failure::problem() const {
    if (file.empty()) return cause;
    return file + ": " + cause + " (" + statusDigits(status) + ")";
}

std::string Failure::text() const {
    switch (kind) {
        case FailureKind::Read: return "Problemas al leer " + problem() + "!";
        case FailureKind::Write: return "Problemas al grabar " + problem() + "!";
        // Falls out to the station's own words, with neither file nor status added.
        case FailureKind::Station: break;
    }
    return words;
}

}  // namespace platform::operation
