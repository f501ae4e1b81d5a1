// The server's refusals during work in the data layer's statuses (see
// server_states.h).
#include "platform/data/server_states.h"

#include "platform/data/server_refusal.h"

namespace platform::data {

namespace {

constexpr std::string_view kNoMoreConnections = "el servidor de datos no admite más conexiones";

struct StateRefusal {
    std::string_view state;
    ServerRefusalKind kind;
};

constexpr StateRefusal kStateRefusals[] = {
    {"25006", {StoreCode::Denied, "el servidor de datos sólo admite lectura"}},
    {"42501", {StoreCode::Denied, "el servidor de datos no da permiso al usuario de la estación"}},
    {"57014", {StoreCode::Busy, "el servidor de datos canceló la instrucción"}},
    {"55P03", {StoreCode::Busy, "se agotó la espera de un bloqueo en el servidor de datos"}},
    {"40001", {StoreCode::Busy, ""}},  // another session's change came between: busy, as a held record
    {"40P01", {StoreCode::Busy, ""}},  // a deadlock the server broke
    {"53300", {StoreCode::Busy, kNoMoreConnections}},
    {"53100", {StoreCode::Full, ""}},
    // An owner's trigger or rule that raised: the owner refused the write.
    {"P0001", {StoreCode::Denied, "una regla del dueño del servidor de datos rechazó la grabación"}},
    // A table the station works on dropped while it works (a file, the
    // units' ids): never the lost connection's words.
    {"42P01", {StoreCode::Damaged, "una tabla que la estación usa ya no existe en el servidor de datos"}},
};

}  // namespace

std::optional<ServerRefusalKind> serverRefusalOf(std::string_view state) {
    for (const StateRefusal& refusal : kStateRefusals)
        if (refusal.state == state) return refusal.kind;
    return std::nullopt;
}

bool connectionsExhausted(std::string_view words) { return serverSaid(words).state == "53300"; }

ServerRefusalKind unconnectedRefusal(std::string_view words) {
    if (connectionsExhausted(words)) return {StoreCode::Busy, kNoMoreConnections};
    return {StoreCode::Lost, ""};
}

}  // namespace platform::data
