// The station services a runtime works with, handed in at construction.
//
// The forms core reaches outside only through this: the command runner (for
// the StartCommand and RunCommandAndWait members), the mapping of the
// system's Windows paths (pictures) and a typed slot for any other station
// service programs need (shared items, shared files, clock), which the forms
// core itself never looks into. Two runtimes with two contexts can live in
// one process.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform::forms {

// Runs the system's command lines. `wait` false starts the command and
// returns 0; true runs it to its end and returns its exit value; either
// answers platform::run::kNotStarted when the command could not be started.
class CommandPort {
public:
    virtual ~CommandPort() = default;
    virtual int run(std::string_view commandLine, bool wait) = 0;
};

struct Context {
    std::string station;
    std::filesystem::path workdir;
    CommandPort* commands = nullptr;  // none: command members are failed calls
    // A Windows path of the system ("IMAGENES\X.BMP", "C:\..."); empty = unknown.
    // Unset: relative paths under `workdir`, backslashes as separators,
    // letter case ignored.
    std::function<std::filesystem::path(std::string_view windowsPath)> mapPath;

    // Station services by type: provide<T>(&service), then service<T>().
    template <class T>
    void provide(T* service) {
        services_[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T& service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end() || it->second == nullptr)
            throw std::logic_error(std::string("station service missing: ") + typeid(T).name());
        return *static_cast<T*>(it->second);
    }
    template <class T>
    bool has() const {
        return services_.count(std::type_index(typeid(T))) != 0;
    }

    // mapPath, or the default mapping when it is unset.
    std::filesystem::path resolve(std::string_view windowsPath) const;

private:
    std::unordered_map<std::type_index, void*> services_;
};

}  // namespace platform::forms
