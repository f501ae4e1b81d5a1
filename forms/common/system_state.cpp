// ESTADO-SISTEMA updates and reads; see system_state.h.
#include "forms/common/system_state.h"

#include <functional>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "records/estado_sistema.h"
#include "records/record.h"

namespace forms::common {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Status;
using records::EstadoSistema;
using records::RecordRef;

// Reads record "01" under its lock and lets `change` decide whether to rewrite.
StateUpdate update(const platform::data::DataContext& data,
                   const std::function<bool(RecordRef<EstadoSistema>&)>& change) {
    IndexedFile file(data, EstadoSistema::file);
    // An open that fails for whatever reason ends here as Skipped, before `change` has run.
    if (!file.open(OpenMode::Update).ok()) return StateUpdate::Skipped;
    RecordRef<EstadoSistema> record(file.area());
    record.clear();
    record.setKey(0, EstadoSistema::recordKey);
    const auto read = file.read();
    // Skipped stands unless a branch below replaces it: a read refused for any reason other than
    // NotFound, or one that answers ok without the lock, leaves it in place and `change` is never
    // called.
    StateUpdate result = StateUpdate::Skipped;
    if (read.status == Status::NotFound) result = StateUpdate::NoRecord;
    else if (read.ok() && file.holdsLock())
        result = !change(record)       ? StateUpdate::Unchanged
                 : file.rewrite().ok() ? StateUpdate::Written
                                       : StateUpdate::Skipped;
    (void)file.close();  // the write answered; the close commits nothing
    return result;
}

}  // namespace

// The callback always asks for the rewrite, even when the field already holds `table`, so this
// never answers Unchanged.
StateUpdate setActiveTable(const platform::data::DataContext& data, std::string_view table) {
    return update(data, [&](RecordRef<EstadoSistema>& r) {
        r.setText(EstadoSistema::activeTable, table);
        return true;
    });
}

StateUpdate clearActiveTable(const platform::data::DataContext& data, std::string_view table) {
    return update(data, [&](RecordRef<EstadoSistema>& r) {
        // A scratch record takes `table` through the same setText as the stored field, so both
        // sides of the comparison have the field's own form, whatever length the caller passed.
        records::Record<EstadoSistema> wanted;
        wanted.setText(EstadoSistema::activeTable, table);
        // Compared while the lock is held, so no other station's update can slip in between this
        // test and the rewrite; false leaves the record as it is.
        if (r.text(EstadoSistema::activeTable) != wanted.text(EstadoSistema::activeTable)) return false;
        r.setText(EstadoSistema::activeTable, "");
        return true;
    });
}

PrintingToggle togglePrintingSwitch(const platform::data::DataContext& data) {
    // Filled in by the callback, which may not run and whose rewrite may fail, so it counts only
    // when the result is Written.
    int after = 0;
    const StateUpdate done = update(data, [&](RecordRef<EstadoSistema>& r) {
        after = r.digit(EstadoSistema::printingSwitch) == 1 ? 0 : 1;
        r.setDigit(EstadoSistema::printingSwitch, after);
        return true;
    });
    // Not rewritten: the record may have been held, never read; the label
    // is to show what is stored.
    return {done, done == StateUpdate::Written ? after : printingSwitch(data)};
}

int printingSwitch(const platform::data::DataContext& data) {
    const auto state = findByKey<EstadoSistema>(data, EstadoSistema::recordKey);
    // A missing record and a stored 0 look the same to the caller.
    return state ? state->digit(EstadoSistema::printingSwitch) : 0;
}

std::string_view stateUpdateMessage(StateUpdate update) {
    return update == StateUpdate::NoRecord ? "Problemas al actualizar estado con mesa activa!" : std::string_view{};
}

}  // namespace forms::common
