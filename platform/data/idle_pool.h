// A per-process list of idle connections of one engine, newest first, kept
// to a bound so that a station never holds more than it can reuse.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>

namespace platform::data {

template <typename T>
class IdlePool {
public:
    explicit IdlePool(std::size_t idleMax) : idleMax_(idleMax) {}

    // The newest idle item `matches` accepts, taken out of the pool; null when none.
    template <typename Match>
    std::unique_ptr<T> take(Match matches) {
        std::lock_guard lock(mutex_);
        for (auto it = idle_.begin(); it != idle_.end(); ++it) {
            if (!matches(**it)) continue;
            std::unique_ptr<T> item = std::move(*it);
            idle_.erase(it);
            return item;
        }
        return nullptr;
    }

    // Keeps `item` for reuse; the oldest goes when the pool is full.
    void give(std::unique_ptr<T> item) {
        std::lock_guard lock(mutex_);
        idle_.push_front(std::move(item));
        while (idle_.size() > idleMax_) idle_.pop_back();
    }

    // The same, keeping besides at most `kindMax` idle items `sameKind`
    // accepts (the newest): the older of that kind go.
    template <typename Match>
    void give(std::unique_ptr<T> item, Match sameKind, std::size_t kindMax) {
        std::lock_guard lock(mutex_);
        idle_.push_front(std::move(item));
        std::size_t kept = 0;
        for (auto it = idle_.begin(); it != idle_.end();)
            it = sameKind(**it) && ++kept > kindMax ? idle_.erase(it) : std::next(it);
        while (idle_.size() > idleMax_) idle_.pop_back();
    }

    // Closes every idle item.
    void drain() {
        std::lock_guard lock(mutex_);
        idle_.clear();
    }

private:
    const std::size_t idleMax_;
    std::mutex mutex_;
    std::list<std::unique_ptr<T>> idle_;
};

}  // namespace platform::data
