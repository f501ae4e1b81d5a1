// libpq's connection failures in Spanish (see server_refusal.h).
#include "platform/data/server_refusal.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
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

// The name quoted first from `at` on: "for user \"caja\"" in English,
// "para el usuario «caja»" in the server's Spanish; empty when none.
std::string quotedFrom(std::string_view text, std::size_t at) {
    constexpr std::string_view kOpen = "\xc2\xab", kClose = "\xc2\xbb";  // « »
    const auto plain = text.find('"', at);
    const auto angled = text.find(kOpen, at);
    if (plain == std::string_view::npos && angled == std::string_view::npos) return {};
    const bool isPlain = plain < angled;
    const std::size_t open = isPlain ? plain + 1 : angled + kOpen.size();
    const auto close = isPlain ? text.find('"', open) : text.find(kClose, open);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open, close - open));
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

const std::string kLimit = " llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo (";
const std::string kUnused = " CONNECTION LIMIT …) o cerrar las conexiones que sobran";

// One case of refusal: the words that tell it, as libpq or the server
// writes them in English and as the server writes them in Spanish (every
// part of one list present, lower case), and the Spanish reason, given the
// name the server quoted after them.
struct RefusalCase {
    ConnectionLimit limit;
    std::initializer_list<std::string_view> english;
    std::initializer_list<std::string_view> spanish;
    std::string (*told)(const std::string& name);
};

// The first matching case wins, so the more precise ones come first.
const RefusalCase kCases[] = {
    {ConnectionLimit::None, {"password authentication failed"}, {"autentificación password falló"},
     [](const std::string& user) { return "el servidor de datos rechazó la contraseña del usuario " + quoted(user); }},
    {ConnectionLimit::None, {"no password supplied"}, {},
     [](const std::string&) -> std::string {
         return "el servidor de datos pide una contraseña y la ubicación de los datos no la da";
     }},
    {ConnectionLimit::None, {"authentication failed"}, {"falló para el usuario"},
     [](const std::string& user) { return "el servidor de datos no admitió al usuario " + quoted(user); }},
    {ConnectionLimit::None, {"role \"", "does not exist"}, {"no existe el rol"},
     [](const std::string& user) { return "el usuario " + quoted(user) + " no existe en el servidor de datos"; }},
    {ConnectionLimit::None, {"database \"", "does not exist"}, {"no existe la base de datos"},
     [](const std::string& db) { return "la base de datos " + quoted(db) + " no existe en el servidor de datos"; }},
    {ConnectionLimit::None, {"no pg_hba.conf entry"}, {"no hay una línea en pg_hba.conf"},
     [](const std::string&) -> std::string {
         return "el servidor de datos no admite conexiones de esta computadora (pg_hba.conf)";
     }},
    {ConnectionLimit::None, {"timeout expired"}, {},
     [](const std::string&) -> std::string { return "el servidor de datos no respondió a tiempo"; }},
    {ConnectionLimit::None, {"timed out"}, {},
     [](const std::string&) -> std::string { return "el servidor de datos no respondió a tiempo"; }},
    {ConnectionLimit::None, {"could not translate host name"}, {},
     [](const std::string& host) { return "no se encuentra el servidor " + quoted(host) + " en la red"; }},
    {ConnectionLimit::None, {"connection refused"}, {},
     [](const std::string&) -> std::string {
         return "el servidor de datos no acepta conexiones: compruebe que está encendido y que acepta conexiones "
                "de la red";
     }},
    {ConnectionLimit::None, {"starting up"}, {"está iniciándose"},
     [](const std::string&) -> std::string {
         return "el servidor de datos está arrancando o deteniéndose: intente de nuevo en un momento";
     }},
    {ConnectionLimit::None, {"shutting down"}, {"está apagándose"},
     [](const std::string&) -> std::string {
         return "el servidor de datos está arrancando o deteniéndose: intente de nuevo en un momento";
     }},
    // The limits on connections (53300), each named with what raises it.
    {ConnectionLimit::Login, {"too many connections for role"}, {"demasiadas conexiones para el rol"},
     [](const std::string& role) { return "el usuario " + quoted(role) + kLimit + "ALTER ROLE " + quoted(role) + kUnused; }},
    {ConnectionLimit::Database, {"too many connections for database"}, {"demasiadas conexiones para la base de datos"},
     [](const std::string& db) {
         return "la base de datos " + quoted(db) + kLimit + "ALTER DATABASE " + quoted(db) + kUnused;
     }},
    {ConnectionLimit::Server, {"too many clients"}, {"demasiados clientes"}, nullptr},
    {ConnectionLimit::Server, {"too many connections"}, {"demasiadas conexiones"}, nullptr},
    {ConnectionLimit::Server, {"connection slots"}, {"conexiones restantes están reservadas"}, nullptr},
    {ConnectionLimit::None, {"no route to host"}, {},
     [](const std::string&) -> std::string { return "no hay conexión de red con el servidor de datos"; }},
    {ConnectionLimit::None, {"network is unreachable"}, {},
     [](const std::string&) -> std::string { return "no hay conexión de red con el servidor de datos"; }},
    {ConnectionLimit::None, {"could not connect"}, {},
     [](const std::string&) -> std::string { return "no hay conexión de red con el servidor de datos"; }},
    {ConnectionLimit::None, {"server closed the connection"}, {"terminando la conexión"}, nullptr},
    {ConnectionLimit::None, {"terminating connection"}, {}, nullptr},
    {ConnectionLimit::None, {"could not send data"}, {}, nullptr},
    {ConnectionLimit::None, {"could not receive data"}, {}, nullptr},
    {ConnectionLimit::None, {"no connection to the server"}, {}, nullptr},
};

std::string serverFull(const std::string&) {
    return "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe "
           "subirlo o cerrar las conexiones que sobran";
}

std::string connectionLost(const std::string&) { return "se perdió la conexión con el servidor de datos"; }

// Where every part of `parts` is in `text`: the first part's place; npos
// when one is missing (or there are none).
std::size_t foundAt(const std::string& text, std::initializer_list<std::string_view> parts) {
    std::size_t first = std::string::npos;
    for (std::string_view part : parts) {
        const auto at = text.find(part);
        if (at == std::string::npos) return std::string::npos;
        if (first == std::string::npos) first = at;
    }
    return first;
}

// The case `words` tell, and where its words start; nullptr when none.
const RefusalCase* caseOf(std::string_view words, std::size_t& at) {
    const std::string text = lowered(words);
    for (const RefusalCase& c : kCases) {
        at = foundAt(text, c.english);
        if (at == std::string::npos) at = foundAt(text, c.spanish);
        if (at != std::string::npos) return &c;
    }
    return nullptr;
}

// What libpq's words say, in Spanish; `otherwise` when no case knows them.
// A statement's refusal that carries its SQLSTATE ("… (SQLSTATE 42501)")
// is told by it, as during work.
std::string spanishReason(std::string_view words, const std::string& otherwise) {
    constexpr std::string_view kState = "(SQLSTATE ";
    if (const auto at = words.rfind(kState); at != std::string_view::npos && words.size() >= at + kState.size() + 6)
        if (const auto refusal = serverRefusalOf(words.substr(at + kState.size(), 5)); refusal && !refusal->cause.empty())
            return std::string(refusal->cause);
    std::size_t at = 0;
    const RefusalCase* c = caseOf(words, at);
    if (!c) return otherwise;
    const auto told = c->told ? c->told : c->limit == ConnectionLimit::Server ? serverFull : connectionLost;
    return told(quotedFrom(words, at));
}

}  // namespace

ConnectionLimit connectionLimitOf(std::string_view words) {
    std::size_t at = 0;
    const RefusalCase* c = caseOf(words, at);
    return c ? c->limit : ConnectionLimit::None;
}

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
