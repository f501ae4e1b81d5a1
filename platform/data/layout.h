// The shape of an indexed data file: its record length and its keys.
//
// Every key is one contiguous field given by its 0-based byte offset and its
// length. Key 0 is the primary key (unique); every other key allows
// duplicates, which come back in the order they were written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::data {

struct KeyRange {
    int offset = 0;
    int length = 0;
    bool operator==(const KeyRange&) const = default;
};

struct Layout {
    int recordLength = 0;
    std::vector<KeyRange> keys;  // keys[0] is the primary key

    bool operator==(const Layout&) const = default;

    // The key's bytes inside a whole record.
    std::string_view keyOf(std::string_view record, int key) const {
        return record.substr(keys[key].offset, keys[key].length);
    }
    // The index of the key that starts at `offset`, or -1 (programs name keys
    // by their field, and key numbering differs between programs).
    int keyAtOffset(int offset) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].offset == offset) return static_cast<int>(i);
        return -1;
    }
    // "1+12,13+50": the form kept in a store's meta table.
    std::string describeKeys() const {
        std::string text;
        for (const KeyRange& k : keys) {
            if (!text.empty()) text += ',';
            text += std::to_string(k.offset) + '+' + std::to_string(k.length);
        }
        return text;
    }
};

}  // namespace platform::data
