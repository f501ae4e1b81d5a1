// Records of one file an operation will rewrite or delete, each held against
// other stations before the operation's unit writes anything and all kept
// until the guard ends, after the commit: the one way an operation holds
// what it rewrites (the order's records, the stock records, a customer's).
//
// Each record is taken by a locking read by key (LockMode::Hold: the record
// as the look-up found it, never read a second time) and kept held while the
// next is read, on the one connection the guard opens for update, or records
// the connection found are taken all at once (holdFound); all are let go
// together when the guard ends (records next to each other in one range,
// on the server in one statement). How long a lock is waited for is the
// file's (platform/data/lock_order.h): a counter or stock record is waited
// for, in the ranked order, an order's record is tried once.
//
// A record another station holds ends the operation in the data layer, in its
// one failure value ("Problemas al grabar PEDIDOS-T: registro 0002 bloqueado
// por otra estación (99)!"); outside an operation (nothing is thrown there)
// hold() answers Elsewhere and the caller writes nothing. A failed read ends
// the operation (ReadFailed). A record that is not there, or a missing file,
// needs no hold: the step that would change it meets that as before.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "forms/common/record_access.h"
#include "platform/data/data_context.h"
#include "records/record.h"

namespace forms::common {

template <class L>
class HeldRecords {
public:
    explicit HeldRecords(const platform::data::DataContext& data)
        : file_(data, L::file, platform::data::OpenMode::Update) {}
    HeldRecords(const HeldRecords&) = delete;
    HeldRecords& operator=(const HeldRecords&) = delete;

    enum class Taken { Held, Missing, Elsewhere };
    struct Hold {
        Taken taken = Taken::Missing;
        std::optional<records::Record<L>> record;  // as found, when Held
        explicit operator bool() const { return taken == Taken::Held; }
    };

    // The file opened (false: missing; a failed open threw ReadFailed).
    bool ok() const { return file_.ok(); }

    // Holds the record whose key `key` (0 = primary) is `value`.
    Hold hold(std::string_view value, std::size_t key = 0) {
        Hold out;
        if (!file_.ok()) return out;
        auto read = findByKey<L>(file_.file(), value, key, platform::data::LockMode::Hold);
        // Refused ("99"), or, for a waited-for record, read on unlocked once
        // its wait ran out outside an operation: another station's still.
        if (read.outcome.ok() ? !file_->holdsLock() : !read.notFound()) {
            out.taken = Taken::Elsewhere;
            return out;
        }
        if (!read) return out;
        file_->keepHeld();
        out.taken = Taken::Held;
        out.record = std::move(read.record);
        return out;
    }

    // Holds at once every record of `found` that the guard's connection
    // found (file() read each without locks; foundId() after each read), as
    // hold() of each would: all or none, the locks asked together. For
    // records never waited for. Held, or Elsewhere outside an operation.
    Taken holdFound(const std::vector<platform::data::IndexedFile::Found>& found) {
        if (!file_.ok() || found.empty()) return Taken::Held;
        const platform::data::FileOutcome held = file_->holdFound(found);
        stopIfFailed(file_.file(), held);
        return held.ok() ? Taken::Held : Taken::Elsewhere;
    }

    // The guard's connection, to find what to hold without locks first.
    platform::data::IndexedFile& file() { return file_.file(); }

private:
    OpenFile file_;
};

}  // namespace forms::common
