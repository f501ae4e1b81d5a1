// libpq's connection failures in Spanish (see server_refusal.h).
#include "platform/data/server_refusal.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/data/data_location.h"
#include "platform/data/server_states.h"

namespace platform::data {
namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The name libpq quotes after `before` ("for user \"caja\"" → caja); empty
// when the text has none.
std::string quotedAfter(std::string_view text, std::string_view before) {
    const auto at = text.find(before);
    if (at == std::string_view::npos) return {};
    const auto open = text.find('"', at + before.size());
    if (open == std::string_view::npos) return {};
    const auto close = text.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// What libpq's words say, in Spanish; the first matching rule wins, so the
// more precise ones come first. `otherwise` when no rule knows them.
std::string spanishReason(std::string_view words, const std::string& otherwise) {
    const std::string text = lowered(words);
    const auto has = [&](std::string_view part) { return text.find(part) != std::string::npos; };
    if (has("password authentication failed"))
        return "el servidor de datos rechazó la contraseña del usuario " + quoted(quotedAfter(words, "for user"));
    if (has("no password supplied"))
        return "el servidor de datos pide una contraseña y la ubicación de los datos no la da";
    if (has("authentication failed"))
        return "el servidor de datos no admitió al usuario " + quoted(quotedAfter(words, "for user"));
    if (has("role \"") && has("does not exist"))
        return "el usuario " + quoted(quotedAfter(words, "role")) + " no existe en el servidor de datos";
    if (has("database \"") && has("does not exist"))
        return "la base de datos " + quoted(quotedAfter(words, "database")) + " no existe en el servidor de datos";
    if (has("no pg_hba.conf entry"))
        return "el servidor de datos no admite conexiones de esta computadora (pg_hba.conf)";
    if (has("timeout expired") || has("timed out"))
        return "el servidor de datos no respondió a tiempo";
    if (has("could not translate host name"))
        return "no se encuentra el servidor " + quoted(quotedAfter(words, "host name")) + " en la red";
    if (has("connection refused"))
        return "el servidor de datos no acepta conexiones: compruebe que está encendido y que acepta conexiones "
               "de la red";
    if (has("starting up") || has("shutting down"))
        return "el servidor de datos está arrancando o deteniéndose: intente de nuevo en un momento";
    // The limits on connections (53300), each named with what raises it.
    const std::string limit = " llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo (";
    const std::string unused = " CONNECTION LIMIT …) o cerrar las conexiones que sobran";
    if (has("too many connections for role")) {
        const std::string role = quoted(quotedAfter(words, "for role"));
        return "el usuario " + role + limit + "ALTER ROLE " + role + unused;
    }
    if (has("too many connections for database")) {
        const std::string database = quoted(quotedAfter(words, "for database"));
        return "la base de datos " + database + limit + "ALTER DATABASE " + database + unused;
    }
    if (connectionsExhausted(words))
        return "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe "
               "subirlo o cerrar las conexiones que sobran";
    if (has("no route to host") || has("network is unreachable") || has("could not connect"))
        return "no hay conexión de red con el servidor de datos";
    if (has("server closed the connection") || has("terminating connection") || has("could not send data") ||
        has("could not receive data") || has("no connection to the server"))
        return "se perdió la conexión con el servidor de datos";
    return otherwise;
}

}  // namespace

ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location, std::string_view detailAt) {
    const std::string where = shownLocation(location) + ": ";
    const std::string detail = " (el detalle está en " + std::string(detailAt) + ")";
    const std::pair<std::string, std::string> openings[] = {
        {"no se pudo conectar con " + where, "el servidor de datos rechazó la conexión" + detail},
        {std::string(kQueryFailedOpening) + where, "el servidor de datos no respondió a la consulta" + detail},
    };
    for (const auto& [opening, otherwise] : openings) {
        if (refusal.substr(0, opening.size()) != opening) continue;
        const std::string_view words = refusal.substr(opening.size());
        return {opening + spanishReason(words, otherwise), std::string(words)};
    }
    return {std::string(refusal), {}};
}

}  // namespace platform::data
