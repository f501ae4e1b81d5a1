// The owner's command that undoes a session setting (see server_settings.h).
#include "platform/data/server_settings.h"

namespace platform::data {

// Compares `source` as exact text and puts `login` and `database` into the command unchanged.
std::string resetCommand(std::string_view setting, std::string_view source, const std::string& login,
                         const std::string& database) {
    const std::string reset = " RESET " + std::string(setting);
    if (source == "user") return "ALTER ROLE " + login + reset;
    // For `search_path`, login `ana` and database `tienda`: ALTER ROLE ana IN DATABASE tienda
    // RESET search_path.
    if (source == "database user") return "ALTER ROLE " + login + " IN DATABASE " + database + reset;
    if (source == "database") return "ALTER DATABASE " + database + reset;
    if (source == "global") return "ALTER ROLE ALL" + reset;
    // searchPathRefusal tests for this empty string to choose another remedy.
    return {};
}

}  // namespace platform::data
