// How a station tells that the data server refused it at start. libpq says
// why a connection failed in its own words (English, or the server's
// language); the station shows a Spanish reason a cashier or the person who
// keeps the server can act on, and keeps libpq's words for the log only.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct ServerRefusal {
    std::string reason;  // for the screen and standard error, in Spanish
    std::string detail;  // libpq's own words, for the station log; empty when none
};

// `refusal` is the start-up check's reason for `location`. A connection that
// failed ("no se pudo conectar con <location>: <libpq's words>") keeps its
// opening and gets the Spanish reason for the common failures (a refused
// password, an unknown user or database, a server that does not answer, is
// not found, or answers too late) or a general one; any other reason is
// Spanish already and is kept as it is.
ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location);

}  // namespace app
