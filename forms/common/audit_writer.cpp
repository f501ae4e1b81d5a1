// AUDITORIAS records of voided lines; see audit_writer.h.
#include "forms/common/audit_writer.h"

#include "forms/common/file_problem.h"
#include "forms/common/missing_file.h"
#include "forms/common/hundredth.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "platform/values/decimal.h"
#include "records/auditorias.h"

namespace forms::common {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::data::Status;
using records::Auditorias;
using records::PedidosR;

// A second of hundredths is more room than one desk's voids ever need.
constexpr int kMaxHundredthSteps = 100;

std::string keyOf(std::string_view record) {
    return std::string(record.substr(static_cast<std::size_t>(Auditorias::deskCode.offset), 19));
}

// The clock's time, with the kind-2 shift of the hundredths.
std::string auditTime(platform::values::Clock& clock, AuditKind kind, int orderVoidCount) {
    std::string time = "00000000";
    clock.readTime(time);
    if (kind == AuditKind::OrderVoided && time.size() == 8) {
        const int cc = ((time[6] - '0') * 10 + (time[7] - '0') + orderVoidCount % 100) % 100;
        time[6] = static_cast<char>('0' + cc / 10);
        time[7] = static_cast<char>('0' + cc % 10);
    }
    return time;
}

}  // namespace

std::string auditRecord(AuditKind kind, const AuditFacts& facts, records::ConstRecordRef<PedidosR> line) {
    records::Record<Auditorias> r;
    r.setCode(Auditorias::deskCode, facts.deskCode.substr(0, 2));
    r.setDate(Auditorias::date, facts.workingDate.substr(0, 8));
    r.setText(Auditorias::kind, kind == AuditKind::LineDeleted ? Auditorias::lineDeleted : Auditorias::orderVoided);
    r.setText(Auditorias::userName, facts.userName);
    r.setText(Auditorias::tableCode, facts.table);
    r.setText(Auditorias::productCode, line.text(PedidosR::productCode));
    r.setText(Auditorias::productText, line.text(PedidosR::productText));
    // The third decimal of the quantity is dropped; no field keeps a sign.
    r.move(Auditorias::quantity, platform::values::abs(line.number(PedidosR::quantity)));
    r.move(Auditorias::unitPrice, platform::values::abs(line.number(PedidosR::unitPrice)));
    r.move(Auditorias::lineAmount, platform::values::abs(line.number(PedidosR::lineAmount)));
    r.setText(Auditorias::entryTime, line.text(PedidosR::entryTime));
    if (kind == AuditKind::LineDeleted) {
        r.setText(Auditorias::authorizingUser, facts.authorizingUser);
        r.setText(Auditorias::reason, facts.reason);
    }
    return std::string(r.bytes());
}

AuditWrite writeAudit(const platform::data::DataContext& data, platform::values::Clock& clock, AuditKind kind,
                      const AuditFacts& facts, records::ConstRecordRef<PedidosR> line, int orderVoidCount) {
    AuditWrite result;
    IndexedFile file(data, Auditorias::file);
    result.outcome = file.open(OpenMode::Update);
    if (!result.outcome.ok()) stopAtMissingFile(Auditorias::file);  // a failed open ended it already
    records::Record<Auditorias> record(auditRecord(kind, facts, line));
    std::string time = auditTime(clock, kind, orderVoidCount);
    for (int step = 0; step < kMaxHundredthSteps && !time.empty(); ++step) {
        record.setText(Auditorias::time, time);
        file.setRecord(record.bytes());
        result.outcome = file.write();
        if (result.outcome.ok()) {
            result.written = true;
            result.key = keyOf(record.bytes());
            break;
        }
        if (result.outcome.status != Status::DuplicateKey) break;
        time = nextHundredth(time);
    }
    // Every hundredth of the second taken already (a write the files refused
    // ended the operation at the write).
    if (!result.written) {
        platform::log::warning(result.outcome.status == Status::DuplicateKey
                                   ? "auditoría no escrita: sin hora libre (" + std::string(result.outcome.code()) + ")"
                                   : "auditoría no escrita: " + fileProblem(file));
        result.problem = "Problemas al actualizar auditorias!";
    }
    (void)file.close();  // the write answered; the close commits nothing
    return result;
}

}  // namespace forms::common
