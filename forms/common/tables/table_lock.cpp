#include "forms/common/tables/table_lock.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/file_problem.h"
#include "forms/common/message_title.h"
#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/operation/operation.h"
#include "records/bloqueo.h"
#include "records/record.h"

namespace forms::common {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::FileOutcome;
using platform::data::Status;

FileOutcome writeTableLockRecord(IndexedFile& file, std::string_view tableCode) {
    // Not business data: the record every station holds a table by, written
    // once and never changed; it needs no lock of its own to be proved.
    file.keepOutsideUnits();
    records::RecordRef<records::Bloqueo> lock(file.area());
    lock.clear();
    lock.setText(records::Bloqueo::tableCode, tableCode);
    return file.write();
}

FileOutcome ensureTableLockRecord(const platform::data::DataContext& data, std::string_view tableCode) {
    IndexedFile file(data, records::Bloqueo::file);
    // A missing file is made, but never emptied: another station may be making it too.
    FileOutcome opened = file.openCreatingMissing();
    // A lock file that cannot be opened stops the opening of the table, as
    // the table's hold tells it: the order screen and the payment form would
    // find no record to hold.
    stopIfFailed(file, opened);
    if (!opened.ok()) return opened;

    const FileOutcome written = writeTableLockRecord(file, tableCode);
    // A record that could not be written keeps the table shut, told once: in
    // the one shape, by the stopped station's message, or not again when the
    // station told it already (its notice of a write it could not make sure).
    if (platform::data::isFailure(written.status)) {
        const std::string told = failureTold() ? std::string() : failureMessage(file, FileAccess::Write);
        (void)file.close();
        throw platform::operation::Stopped(told, std::string(kMessageTitle), static_cast<int>(written.status));
    }
    (void)file.close();  // the write answered; the close commits nothing
    if (written.status == Status::DuplicateKey) return platform::data::outcomeOf(Status::Ok);
    return written;
}

}  // namespace forms::common
