// How a station or the data tool tells that the data server refused it.
// libpq says why a connection failed in its own words (English, or the
// server's language: both are known, case by case, in server_refusal.cpp); the station and the tool show a Spanish reason a
// cashier or the person who keeps the server can act on, and keep libpq's
// words for the log (the tool: for its --server-detail flag).
#pragma once

#include <string>
#include <string_view>

namespace platform::data {

struct ServerRefusal {
    std::string reason;  // for the screen and standard error, in Spanish
    std::string detail;  // libpq's own words, for the log; empty when none
};

// The limit on connections a refusal tells of (53300, which libpq gives in
// the server's words, English or Spanish): the login's, the database's
// (CONNECTION LIMIT) or the server's (max_connections); None for any other
// refusal.
enum class ConnectionLimit { None, Login, Database, Server };
ConnectionLimit connectionLimitOf(std::string_view words);

// How the start-up check opens a statement that failed on the server:
// "no se pudo consultar <location>: <libpq's words>".
inline constexpr std::string_view kQueryFailedOpening = "no se pudo consultar ";

// `refusal` is the start-up check's reason for `location`. A connection that
// failed ("no se pudo conectar con <location>: <libpq's words>") or a
// statement that failed (kQueryFailedOpening) keeps its opening and gets the
// Spanish reason for the common failures (a refused password, an unknown
// user or database, a server that does not answer, is not found, answers
// too late, or cut the connection) or a general one sending the reader to
// `detailAt` (where libpq's words are kept); any other reason is Spanish
// already and is kept as it is.
ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location,
                                   std::string_view detailAt = "el registro de la estación");

}  // namespace platform::data
