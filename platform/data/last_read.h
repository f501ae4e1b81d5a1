// The record a store read last, kept so that a rewrite or delete of that
// record right after takes its row id, version and alternate key values
// from the read instead of looking the record up again. It serves once; a
// change made meanwhile by another station fails the change's version
// check, and the change then looks the record up as before.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/layout.h"
#include "platform/data/store.h"

namespace platform::data {

class LastRead {
public:
    void remember(const Layout& layout, const StoreRow& row) {
        const auto keys = layout.keys.size();
        valid_ = true;
        primaryKey_.assign(layout.keyOf(row.data, 0));
        target_.id = row.id;
        target_.ver = row.ver;
        target_.alternates.resize(keys);
        for (std::size_t i = 1; i < keys; ++i)
            target_.alternates[i].assign(layout.keyOf(row.data, static_cast<int>(i)));
    }
    // The read record's target when `primaryKey` is its key; once.
    bool take(std::string_view primaryKey, StoreTarget& target) {
        if (!valid_ || primaryKey_ != primaryKey) return false;
        valid_ = false;
        target = target_;
        return true;
    }
    void forget() { valid_ = false; }

private:
    bool valid_ = false;
    std::string primaryKey_;
    StoreTarget target_;
};

}  // namespace platform::data
