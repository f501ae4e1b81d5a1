// The audit records of voided order lines (AUDITORIAS): kind "1" for a line
// deleted with the delete-line dialog, kind "2" for each line of a whole
// order voided from the options menu.
//
// A record is built from the voided line as it stood (quantity cut to two
// decimals, prices and amount without sign, the line's entry time) and keyed
// by desk, working date, the clock's time to the hundredth and kind. The
// write comes before the line is deleted, so that no deletion goes
// unrecorded; a record that meets another of the same desk, day, hundredth
// and kind takes the next free hundredth. A kind-2 record first moves its
// hundredths on by the count of kind-2 records the station has built, so the
// lines of one voided order written in one hundredth keep apart.
//
// AUDITORIAS is opened for update around each single record and closed.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/data/status.h"
#include "platform/values/clock.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {

enum class AuditKind { LineDeleted, OrderVoided };

// What a record takes besides the line (Windows-1252, cut or padded to the
// fields). The authorizing user and the reason go into kind 1 only.
struct AuditFacts {
    std::string_view deskCode;     // REG-07-PAR bytes 1-2
    std::string_view workingDate;  // FECHA-SISTEMA
    std::string_view userName;     // REG-USR-PAR bytes 13-42
    std::string_view table;        // MESA-LECTURA
    std::string_view authorizingUser;
    std::string_view reason;
};

// The record for `line`, without its time (blank until written).
std::string auditRecord(AuditKind kind, const AuditFacts& facts, records::ConstRecordRef<records::PedidosR> line);

struct AuditWrite {
    bool written = false;
    std::string key;                      // desk, date, time and kind as written
    platform::data::FileOutcome outcome;  // what stopped it when not written
    // What the operator is told when not written: every time of the key
    // taken ("Problemas al actualizar auditorias!").
    std::string problem;
};

// Writes one record; `orderVoidCount` is n, the station's count of kind-2
// records including this one (unused for kind 1). A missing file, and a
// write the files refuse, end the operation there (the data layer's one
// failure); the caller shows `problem` with showFailure.
AuditWrite writeAudit(const platform::data::DataContext& data, platform::values::Clock& clock, AuditKind kind,
                      const AuditFacts& facts, records::ConstRecordRef<records::PedidosR> line, int orderVoidCount = 0);

}  // namespace forms::common
