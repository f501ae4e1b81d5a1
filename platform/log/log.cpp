#include "platform/log/log.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace platform::log {
namespace {

struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Listener> listeners;
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void write(Level level, std::string_view text) {
    auto& s = state();
    std::map<int, Listener> listeners;
    std::shared_ptr<spdlog::logger> file;
    {
        std::lock_guard lock(s.mutex);
        listeners = s.listeners;
        file = s.file;
    }
    if (file) {
        const auto lvl = level == Level::Error     ? spdlog::level::err
                         : level == Level::Warning ? spdlog::level::warn
                                                   : spdlog::level::info;
        file->log(lvl, "{}", text);
        file->flush();
    }
    for (auto& [id, l] : listeners) l(level, text);
}

void openStationLog(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 1024 * 1024, 5);
    auto logger = std::make_shared<spdlog::logger>("station", sink);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    std::lock_guard lock(state().mutex);
    state().file = logger;
}

void closeStationLog() {
    std::lock_guard lock(state().mutex);
    state().file.reset();
}

int addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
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

Capture::~Capture() { removeListener(id_); }

}  // namespace platform::log
