// The station's connections taken at start (see server_connections.h).
#include "platform/data/server_connections.h"

#include <memory>
#include <vector>

#include "platform/data/pg_connection.h"

namespace platform::data {

std::optional<std::string> holdStationConnections(const std::string& location) {
    // Both data connections at once, so that each is a connection of its
    // own on the server; then kept idle in the pool for the stores and the
    // units to take.
    std::vector<std::unique_ptr<PgConnection>> data;
    std::string error;
    for (int i = 0; i < kStationConnections - 1; ++i) {
        auto conn = takeConnection(location, error);
        if (!conn) break;
        data.push_back(std::move(conn));
    }
    const bool allData = static_cast<int>(data.size()) == kStationConnections - 1;
    if (allData && holdLockSession(location, error)) error.clear();
    // A station refused holds none of them.
    if (!error.empty()) return error;
    for (auto& conn : data) giveConnection(std::move(conn));
    return std::nullopt;
}

}  // namespace platform::data
