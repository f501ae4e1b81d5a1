#include "platform/data/record_packing.h"

#include <cstddef>

namespace platform::data {

namespace {

constexpr std::size_t kLongestLiteral = 128;
constexpr std::size_t kShortestRun = 3;
constexpr std::size_t kLongestRun = 0x7f + kShortestRun;

}  // namespace

std::string_view packRecord(std::string_view record, std::string& packed) {
    const std::size_t n = record.size();
    packed.clear();
    std::size_t literalAt = 0, literals = 0;  // the literal run being gathered
    auto closeLiterals = [&] {
        if (literals == 0) return;
        packed[literalAt] = static_cast<char>(literals - 1);
        literals = 0;
    };
    for (std::size_t i = 0; i < n;) {
        std::size_t run = 1;
        while (i + run < n && run < kLongestRun && record[i + run] == record[i]) ++run;
        if (run >= kShortestRun) {
            closeLiterals();
            packed += static_cast<char>(0x80 + (run - kShortestRun));
            packed += record[i];
            i += run;
        } else {
            for (std::size_t j = 0; j < run; ++j) {
                if (literals == 0) {
                    literalAt = packed.size();
                    packed += '\0';
                }
                packed += record[i + j];
                if (++literals == kLongestLiteral) closeLiterals();
            }
            i += run;
        }
        if (packed.size() >= n) return record;
    }
    closeLiterals();
    return packed.size() < n ? std::string_view(packed) : record;
}

bool unpackRecord(std::string_view stored, int length, std::string& record) {
    const auto want = static_cast<std::size_t>(length);
    if (stored.size() == want) {
        record.assign(stored);
        return true;
    }
    if (stored.size() > want) return false;
    record.clear();
    for (std::size_t i = 0; i < stored.size();) {
        const auto control = static_cast<unsigned char>(stored[i++]);
        if (control < 0x80) {
            const std::size_t count = control + 1u;
            if (i + count > stored.size() || record.size() + count > want) return false;
            record.append(stored.substr(i, count));
            i += count;
        } else {
            const std::size_t count = control - 0x80u + kShortestRun;
            if (i >= stored.size() || record.size() + count > want) return false;
            record.append(count, stored[i++]);
        }
    }
    return record.size() == want;
}

}  // namespace platform::data
