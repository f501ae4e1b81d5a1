#include "forms/common/tables/table_lock.h"

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/data/failure.h"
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
    // A lock file that cannot be opened has ended the opening of the table
    // in the data layer already: the order screen and the payment form would
    // find no record to hold.
    if (!opened.ok()) return opened;

    const FileOutcome written = writeTableLockRecord(file, tableCode);
    // The lock file is kept outside units, so its refused write comes back
    // here: it keeps the table shut and ends the operation as the one
    // failure value (the station's own refusal, doomed first, is the one told).
    if (platform::data::isFailure(written.status)) stopWith(file.failure(platform::data::FailureKind::Write));
    (void)file.close();  // the write answered; the close commits nothing
    if (written.status == Status::DuplicateKey) return platform::data::outcomeOf(Status::Ok);
    return written;
}

}  // namespace forms::common
