// libpq's connection failures in Spanish (see server_refusal.h).
#include "platform/data/server_refusal.h"

#include <algorithm>
#include <cctype>

#include "platform/data/data_location.h"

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
// more precise ones come first.
std::string spanishReason(std::string_view words, std::string_view detailAt) {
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
    if (has("too many clients") || has("connection slots"))
        return "el servidor de datos no admite más conexiones por ahora";
    if (has("no route to host") || has("network is unreachable") || has("could not connect"))
        return "no hay conexión de red con el servidor de datos";
    return "el servidor de datos rechazó la conexión (el detalle está en " + std::string(detailAt) + ")";
}

}  // namespace

ServerRefusal explainServerRefusal(std::string_view refusal, std::string_view location, std::string_view detailAt) {
    const std::string opening = "no se pudo conectar con " + shownLocation(location) + ": ";
    if (refusal.substr(0, opening.size()) != opening) return {std::string(refusal), {}};
    const std::string_view words = refusal.substr(opening.size());
    return {opening + spanishReason(words, detailAt), std::string(words)};
}

}  // namespace platform::data
