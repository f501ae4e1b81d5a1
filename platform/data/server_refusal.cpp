// The data server's refusals at start in Spanish (see server_refusal.h).
#include "platform/data/server_refusal.h"

#include <algorithm>
#include <cctype>

#include "platform/data/data_location.h"
#include "platform/data/pg_connection.h"
#include "platform/data/server_pooler.h"
#include "platform/data/server_states.h"

namespace platform::data {
namespace {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

bool isStateChar(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

bool isState(std::string_view text) { return text.size() == 5 && std::all_of(text.begin(), text.end(), isStateChar); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    return text;
}

// Where `name` stands in `text` as a name of its own, not inside a longer
// one: the server quotes it in its language's way ("caja", «caja», »caja«,
// « caja »).
bool namesIt(std::string_view text, const std::string& name) {
    const auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    if (name.empty()) return false;
    for (auto at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const bool before = at == 0 || !isNameChar(text[at - 1]);
        const auto end = at + name.size();
        if (before && (end == text.size() || !isNameChar(text[end]))) return true;
    }
    return false;
}

// The name libpq quoted first in its own words ("could not translate host
// name \"srv\""); empty when none.
std::string quotedFrom(std::string_view text, std::size_t at) {
    const auto open = text.find('"', at);
    if (open == std::string_view::npos) return {};
    const auto close = text.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

const std::string kLimit = " llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo (";
const std::string kUnused = " CONNECTION LIMIT …) o cerrar las conexiones que sobran";

std::string serverFull() {
    return "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe "
           "subirlo o cerrar las conexiones que sobran";
}

const std::string kConnectionLost = "se perdió la conexión con el servidor de datos";
const std::string kStartingOrStopping =
    "el servidor de datos está arrancando o deteniéndose: intente de nuevo en un momento";
const std::string kNoNetwork = "no hay conexión de red con el servidor de datos";

// The limit on connections a refusal for connections (53300) tells of, by
// the name the server's words give, whatever their language: the login's
// (ALTER ROLE), the database's (ALTER DATABASE), or, naming neither, the
// server's (max_connections, or the slots kept for superusers). A login
// and a database of the same name are told apart by the server's routine
// that refused (in libpq's words at its verbosity); failing that, both are
// named, with the server's words.
std::string limitReason(const ServerSaid& said, std::string_view words, const ConnectionNames& names) {
    const bool same = names.user == names.database;
    const bool login = namesIt(said.text, names.user);
    const bool database = namesIt(said.text, names.database);
    if (!login && !database) return serverFull();
    const std::string role = quoted(names.user), db = quoted(names.database);
    const bool byLogin = same ? words.find("InitializeSessionUserId") != std::string_view::npos : !database;
    const bool byDatabase = same ? words.find("CheckMyDatabase") != std::string_view::npos : !login;
    if (byLogin && !byDatabase) return "el usuario " + role + kLimit + "ALTER ROLE " + role + kUnused;
    if (byDatabase && !byLogin) return "la base de datos " + db + kLimit + "ALTER DATABASE " + db + kUnused;
    return "el usuario " + role + " o la base de datos " + db + kLimit + "ALTER ROLE " + role +
           " CONNECTION LIMIT … o ALTER DATABASE " + db + kUnused + ": " + said.text;
}

// A connection the server refused, told by its SQLSTATE and the names the
// location connects as; empty when the state is none of these.
std::string connectionRefusalWords(const ServerSaid& said, std::string_view words, const ConnectionNames& names) {
    const std::string& state = said.state;
    if (state == "28P01") return "el servidor de datos rechazó la contraseña del usuario " + quoted(names.user);
    if (state == "28000") {
        // pg_hba.conf is named in every language.
        if (said.text.find("pg_hba.conf") != std::string::npos)
            return "el servidor de datos no admite conexiones de esta computadora (pg_hba.conf)";
        // A login unknown, one that may not log in (NOLOGIN) and an
        // authentication other than by password that failed share it.
        return "el servidor de datos no admite al usuario " + quoted(names.user) + ": " + said.text;
    }
    if (state == "3D000") return "la base de datos " + quoted(names.database) + " no existe en el servidor de datos";
    if (state == "53300") return limitReason(said, words, names);
    if (state == "57P03") return kStartingOrStopping;
    return {};
}

// libpq's own failures, which carry no SQLSTATE, by its words: English
// always (LibpqWordsInC, pg_connection.h), and never the server's.
struct LibpqCase {
    std::string_view words;  // lower case
    std::string (*told)(const std::string& quotedName);
};

const LibpqCase kLibpqCases[] = {
    {"no password supplied",
     [](const std::string&) -> std::string {
         return "el servidor de datos pide una contraseña y la ubicación de los datos no la da";
     }},
    {"timeout expired", [](const std::string&) -> std::string { return "el servidor de datos no respondió a tiempo"; }},
    {"timed out", [](const std::string&) -> std::string { return "el servidor de datos no respondió a tiempo"; }},
    {"could not translate host name",
     [](const std::string& host) { return "no se encuentra el servidor " + quoted(host) + " en la red"; }},
    {"connection refused",
     [](const std::string&) -> std::string {
         return "el servidor de datos no acepta conexiones: compruebe que está encendido y que acepta conexiones "
                "de la red";
     }},
    {"no route to host", [](const std::string&) { return kNoNetwork; }},
    {"network is unreachable", [](const std::string&) { return kNoNetwork; }},
    {"server closed the connection", [](const std::string&) { return kConnectionLost; }},
    {"could not send data", [](const std::string&) { return kConnectionLost; }},
    {"could not receive data", [](const std::string&) { return kConnectionLost; }},
    {"no connection to the server", [](const std::string&) { return kConnectionLost; }},
    {"could not connect", [](const std::string&) { return kNoNetwork; }},
};

std::string libpqReason(std::string_view words) {
    std::string text(words);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const LibpqCase& c : kLibpqCases)
        if (const auto at = text.find(c.words); at != std::string::npos) return c.told(quotedFrom(words, at));
    return {};
}

}  // namespace

ServerSaid serverSaid(std::string_view words) {
    // A statement's refusal as the start-up check writes it.
    constexpr std::string_view kState = "(SQLSTATE ";
    if (const auto at = words.rfind(kState); at != std::string_view::npos) {
        const std::string_view state = words.substr(at + kState.size(), 5);
        if (isState(state) && words.substr(at + kState.size() + 5, 1) == ")")
            return {std::string(state), std::string(trimmed(words.substr(0, at)))};
    }
    // A connection's, as libpq writes the server's at its verbosity:
    // "<severity>:  <SQLSTATE>: <text>" on a line of its own words.
    for (auto at = words.find(":  "); at != std::string_view::npos; at = words.find(":  ", at + 1)) {
        const std::string_view state = words.substr(at + 3, 5);
        if (!isState(state) || words.substr(at + 8, 2) != ": ") continue;
        const std::string_view text = words.substr(at + 10);
        return {std::string(state), std::string(trimmed(text.substr(0, text.find('\n'))))};
    }
    return {};
}

ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location, std::string_view detailAt) {
    const std::string where = shownLocation(location) + ": ";
    const std::string connecting = "no se pudo conectar con " + where;
    const std::string querying = std::string(kQueryFailedOpening) + where;
    const bool connection = refusal.substr(0, connecting.size()) == connecting;
    if (!connection && refusal.substr(0, querying.size()) != querying) return {std::string(refusal), {}};
    const std::string opening = connection ? connecting : querying;
    const std::string_view words = refusal.substr(opening.size());
    const auto told = [&](const std::string& reason) { return ServerRefusal{opening + reason, std::string(words)}; };
    // pgbouncer's words, which it has in English only: it refuses the
    // station's settings unless its owner lets them through.
    if (words.find("unsupported startup parameter") != std::string_view::npos)
        return {poolerReason(shownLocation(location)), std::string(words)};
    const std::string refused =
        connection ? "el servidor de datos rechazó la conexión" : "el servidor de datos no respondió a la consulta";
    const ServerSaid said = serverSaid(words);
    if (!said.state.empty()) {
        if (connection)
            if (std::string reason = connectionRefusalWords(said, words, connectionNames(std::string(location)));
                !reason.empty())
                return told(reason);
        // The session ended under a statement of the check.
        if (said.state == "57P01" || said.state == "57P02" || (!connection && said.state.substr(0, 2) == "08"))
            return told(kConnectionLost);
        if (const auto kind = serverRefusalOf(said.state); kind && !kind->cause.empty())
            return told(std::string(kind->cause));
        return told(refused + ": " + said.text);
    }
    if (std::string reason = libpqReason(words); !reason.empty()) return told(reason);
    // Words no case knows, the first line of them in the box.
    const std::string_view first = trimmed(words.substr(0, words.find('\n')));
    if (first.empty()) return told(refused + " (el detalle está en " + std::string(detailAt) + ")");
    return told(refused + ": " + std::string(first));
}

}  // namespace platform::data
