// How a station or the data tool tells that the data server refused it.
// libpq gives why a connection failed in words, the server's in its own
// language with the SQLSTATE beside them; the station and the tool show a
// Spanish reason a cashier or the person who keeps the server can act on,
// told by what does not depend on either language, and keep libpq's words
// for the log (the tool: for its --server-detail flag).
#pragma once

#include <string>
#include <string_view>

namespace platform::data {

struct ServerRefusal {
    std::string reason;  // for the screen and standard error, in Spanish
    std::string detail;  // libpq's own words, for the log; empty when none
};

// What the server said in refusing, as libpq's words carry it: its
// SQLSTATE, which does not depend on the server's language, and its own
// text; both empty where libpq failed on its own (a server that does not
// answer, a name not found). A connection's words carry it as libpq writes
// the server's at its verbose level ("FATAL:  53300: …",
// pg_connection.h), a statement's of the start-up check as "… (SQLSTATE
// 42501)".
struct ServerSaid {
    std::string state;
    std::string text;
};
ServerSaid serverSaid(std::string_view words);

// How the start-up check opens a statement that failed on the server:
// "no se pudo consultar <location>: <libpq's words>".
inline constexpr std::string_view kQueryFailedOpening = "no se pudo consultar ";

// `refusal` is the start-up check's reason for `location`. A connection that
// failed ("no se pudo conectar con <location>: <libpq's words>") or a
// statement that failed (kQueryFailedOpening) keeps its opening and gets the
// Spanish reason: by the server's SQLSTATE and the names the location
// connects as where the server refused (a refused password, a login it
// does not admit, a missing database, a limit on connections, a server
// starting or stopping), by libpq's own words, which are English whatever
// the station's locale, where libpq failed alone (a server that does not
// answer, is not found, answers too late, or cut the connection, a password
// missing); what no case knows, and a login the server does not admit (an
// unknown one and one that may not log in share their SQLSTATE), with the
// server's text. pgbouncer refusing the station's settings is told as a
// pooler (server_pooler.h). The words go to the detail, for `detailAt`;
// any other reason is Spanish already and is kept as it is.
ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location,
                                   std::string_view detailAt = "el registro de la estación");

}  // namespace platform::data
