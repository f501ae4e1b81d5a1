/*
 * Keeps one process-wide watch in an atomic pointer, so it can be swapped while other threads are
 * announcing their writes.
 */
#include "platform/data/write_watch.h"

#include <atomic>

namespace platform::data {

namespace {

std::atomic<SharedWriteWatch> watch_{nullptr};

}  // namespace

SharedWriteWatch watchSharedWrites(SharedWriteWatch watch) { return watch_.exchange(watch); }

void aboutToWriteShared(std::string_view file) {
    if (const SharedWriteWatch watch = watch_.load(std::memory_order_relaxed)) watch(file);
}

}  // namespace platform::data
