#include "forms/common/table_lock.h"

#include "platform/data/indexed_file.h"
#include "records/bloqueo.h"
#include "records/record.h"

namespace forms::common {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Outcome;
using platform::data::Status;

Outcome ensureTableLockRecord(const platform::data::DataContext& data, std::string_view tableCode) {
    IndexedFile file(data, records::Bloqueo::file);
    // A missing file is made, but never emptied: another station may be making it too.
    Outcome opened = file.openCreatingMissing();
    if (!opened.ok()) return opened;

    records::RecordRef<records::Bloqueo> lock(file.area());
    lock.clear();
    lock.setText(records::Bloqueo::tableCode, tableCode);
    Outcome written = file.write();
    file.close();
    if (written.status == Status::DuplicateKey) return platform::data::outcomeOf(Status::Ok);
    return written;
}

}  // namespace forms::common
