#include "platform/data/record_packing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::data {

namespace {

constexpr std::size_t kLongestLiteral = 128;
constexpr std::size_t kShortestRun = 3;
constexpr std::size_t kLongestRun = 0x7f + kShortestRun;

}  // namespace

std::string_view packRecord(std::string_view record, std::string& packed) {
    const std::size_t n = record.size();
    // Written through a pointer into room enough for the worst case; what
    // would not come out shorter than the record is given up on.
    packed.resize(n + n / kLongestLiteral + 2);
    char* out = packed.data();
    char* const stop = out + n;
    const char* p = record.data();
    const char* const end = p + n;
    while (p < end) {
        // The next run of at least three bytes alike, or the end.
        const char* run = p;
        while (run + 2 < end && !(run[0] == run[1] && run[1] == run[2])) ++run;
        if (run + 2 >= end) run = end;
        while (p < run) {
            const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(run - p), kLongestLiteral);
            *out++ = static_cast<char>(count - 1);
            std::memcpy(out, p, count);
            out += count;
            p += count;
        }
        if (out >= stop) return record;
        if (run == end) break;
        const char c = *run;
        const char* after = run + kShortestRun;
        // Eight bytes at a time through the long runs of blanks and zeros.
        std::uint64_t word = 0, same = 0;
        std::memset(&same, c, sizeof same);
        while (after + sizeof word <= end) {
            std::memcpy(&word, after, sizeof word);
            if (word != same) break;
            after += sizeof word;
        }
        while (after < end && *after == c) ++after;
        std::size_t left = static_cast<std::size_t>(after - run);
        while (left >= kShortestRun) {
            const std::size_t count = std::min(left, kLongestRun);
            *out++ = static_cast<char>(0x80 + (count - kShortestRun));
            *out++ = c;
            left -= count;
        }
        p = after - left;  // one or two alike left over start the next literals
        if (out >= stop) return record;
    }
    packed.resize(static_cast<std::size_t>(out - packed.data()));
    return packed;
}

bool unpackRecord(std::string_view stored, int length, std::string& record) {
    const auto want = static_cast<std::size_t>(length);
    if (stored.size() == want) {
        record.assign(stored);
        return true;
    }
    if (stored.size() > want) return false;
    record.resize(want);
    char* out = record.data();
    std::size_t filled = 0;
    for (std::size_t i = 0; i < stored.size();) {
        const auto control = static_cast<unsigned char>(stored[i++]);
        if (control < 0x80) {
            const std::size_t count = control + 1u;
            if (i + count > stored.size() || filled + count > want) return false;
            std::memcpy(out + filled, stored.data() + i, count);
            i += count;
            filled += count;
        } else {
            const std::size_t count = control - 0x80u + kShortestRun;
            if (i >= stored.size() || filled + count > want) return false;
            std::memset(out + filled, stored[i++], count);
            filled += count;
        }
    }
    return filled == want;
}

}  // namespace platform::data
