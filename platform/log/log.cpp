/*
 * Sends each log line, its control bytes escaped, first to the registered listeners and then to
 * the rotating station file, if one is open. Both destinations live in one process-wide state
 * behind a mutex; a write copies them under the lock and delivers after releasing it. Opening
 * swaps in the new file only once its logger is fully built, and a refused opening leaves none.
 * Capture is a listener registered for its own lifetime.
 */
#include "platform/log/log.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>

#include <spdlog/spdlog.h>
#include "platform/files/file_modes.h"

namespace platform::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Listener> listeners;
    int nextId = 1;
};

// Built on first use, so a line written during static initialization finds it ready.
State& state() {
    static State s;
    return s;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Where char is signed, the bytes of a UTF-8 "ó" (0xC3 0xB3) would be negative and count
        // as below 32; as unsigned values they pass unchanged.
        if (byte >= 32 && byte != 127) {
            escaped += c;
            continue;
        }
        escaped += "\\x";
        // High half first: a newline (10) gives 0, then 10, hence "\x0A".
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 15];
    }
    return escaped;
}

void write(Level level, std::string_view raw) {
    const std::string text = escapeControls(raw);
    auto& s = state();
    // Copies let the calls below run unlocked: a listener may itself write, add or remove
    // listeners, which would deadlock on this non-recursive mutex. The shared pointer keeps the
    // logger alive if the file is closed meanwhile.
    std::map<int, Listener> listeners;
    std::shared_ptr<spdlog::logger> file;
    {
        std::lock_guard lock(s.mutex);
        listeners = s.listeners;
        file = s.file;
    }
    // The listeners (the message shown, the transcript) hear the line first:
    // a file that cannot take it never hides it from them.
    for (auto& [id, l] : listeners) l(level, text);
    if (file) {
        const auto lvl = level == Level::Error     ? spdlog::level::err
                         : level == Level::Warning ? spdlog::level::warn
                                                   : spdlog::level::info;
        try {
            file->log(lvl, "{}", text);
            file->flush();
        } catch (...) {
            // The error handler below has told it once.
        }
    }
}

std::string systemReason(int error) {
    switch (error) {
        case EROFS: return "sistema de archivos de solo lectura";
        case EACCES:
        case EPERM: return "sin permiso";
        case ENOSPC:
        case EDQUOT: return "disco lleno";
        case ENOENT: return "la carpeta no existe";
        case EISDIR: return "hay una carpeta con ese nombre";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case EEXIST: return "ya existe un archivo donde va una carpeta";
        case EMFILE:
        case ENFILE: return "demasiados archivos abiertos";
        default: return "error del sistema " + std::to_string(error);
    }
}

bool openStationLog(const std::string& path, std::string* why) {
    std::error_code ec;
    // False with no error code is not yet a refusal: the trial open below decides.
    const bool folderMade = platform::files::makeStationFolders(std::filesystem::path(path).parent_path(), ec);
    const auto refuse = [&](const std::string& reason) {
        if (why) *why = "no se pudo abrir el registro de la estación \"" + path + "\": " + reason;
        // Locks the mutex itself, so the caller must not hold it.
        std::lock_guard lock(state().mutex);
        state().file.reset();
        return false;
    };
    // A folder that could not be made says why (a read-only disk, no permission).
    if (!folderMade && ec) return refuse(systemReason(ec.value()));
    // Tried first by hand, for the operating system's reason.
    if (std::FILE* probe = std::fopen(path.c_str(), "ab")) {
        std::fclose(probe);
    } else {
        return refuse(systemReason(errno));
    }
    try {
        // Every log file, the rotated ones too, is for the stations only.
        spdlog::file_event_handlers handlers;
        handlers.after_open = [](const spdlog::filename_t& name, std::FILE*) {
            platform::files::keepForStations(name);
        };
        // Rotates at 1 MiB and keeps up to five older files; `false` continues an existing file on
        // opening instead of rotating it.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 1024 * 1024, 5, false, handlers);
        auto logger = std::make_shared<spdlog::logger>("station", sink);
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        // The flag sits behind a shared pointer so that every copy of the handler sees the same
        // one; each opening starts with a fresh flag.
        logger->set_error_handler([path, told = std::make_shared<bool>(false)](const std::string&) {
            if (*told) return;
            *told = true;
            std::fprintf(stderr, "ostrel: no se pudo escribir en el registro de la estación \"%s\": %s\n", path.c_str(),
                         systemReason(errno).c_str());
        });
        std::lock_guard lock(state().mutex);
        state().file = logger;
    } catch (const std::exception&) {
        return refuse(systemReason(errno));
    }
    return true;
}

void closeStationLog() {
    std::lock_guard lock(state().mutex);
    state().file.reset();
}

int addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids grow and are not reused after a removal, so the map calls listeners in the order they
    // were added.
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void removeListener(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

Capture::Capture()
    : id_(addListener([this](Level, std::string_view t) {
          text_ += t;
          text_ += '\n';
      })) {}

// Unregisters before `text_` is destroyed, since the listener appends to it through `this`.
Capture::~Capture() { removeListener(id_); }

}  // namespace platform::log
