// The Z transfer's documents: the desk's documents with a status taken (the
// moved set) and copied into history (unless the desk deletes without
// history), and later deleted from the working files, only those taken and
// only while they hold the bytes taken.
//
// The copies are written in transactions of a few hundred records, all
// committed and synced before anything is deleted. The delete, once the
// closing is recorded (z_transfer.cpp), goes in units of a few dozen
// documents, each document's lines and header in the same unit.
//
// A run that finishes a recorded closing copies nothing: its moved set is
// the documents the closing took that are still in the working files as it
// took them (z_transfer_taken.cpp).
#include <map>

#include "forms/closing/z_transfer_run.h"
#include "forms/common/counters.h"
#include "forms/common/done_before_failure.h"
#include "platform/log/log.h"
#include "platform/values/whole_number.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::closing::ztransfer {

using platform::data::FileOutcome;
using platform::data::LockMode;
using platform::data::Status;
using records::FacturasT;

namespace {

constexpr std::size_t kHistoryChunk = 400;  // history records a transaction
constexpr std::size_t kDeleteBatch = 60;     // documents a unit of the delete

constexpr std::size_t kIdLength = 10;

std::string_view idOf(std::string_view record) { return record.substr(1, kIdLength); }

// Twelve digits and a last byte whose low half is a digit (its high half
// carries the sign).
bool totalIsNumber(std::string_view header) {
    const std::string_view total = header.substr(FacturasT::total.offset, FacturasT::total.length);
    return total.substr(0, total.size() - 1).find_first_not_of("0123456789") == std::string_view::npos &&
           (static_cast<unsigned char>(total.back()) & 0x0F) <= 9;
}

}  // namespace

bool Run::copy() {
    phase(ZPhase::Copy);
    if (in_.finishing) return gatherTaken();
    if (!gatherMoved() || !gatherExpenses(day_.expenses)) return false;
    gatherReceivables(day_.receivables);
    gatherCount();
    gatherAudits(day_.audits);
    holdTaken();
    dayTaken_ = true;
    if (in_.taken && !in_.taken(day_)) {
        platform::log::info("cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber +
                            ": no se cierra, nada se grabo");
        result_.declined = true;
        return false;
    }
    // Another Z of the desk that recorded its closing after this run read
    // the number (while this one's report printed and its question waited)
    // closed the day: nothing is copied over that closing's history.
    const int desk = static_cast<int>(platform::values::wholeNumber(in_.desk).value_or(0));
    const std::string counter = common::peekCounter(data_, common::CounterKind::Closing, desk);
    if (!counter.empty() && counter != in_.closingNumber) {
        platform::log::warning("cierre Z de la caja " + in_.desk + ": el contador ya no tiene el numero " +
                               in_.closingNumber + " (" + counter + "), otro cierre tomo la caja");
        return fail("Problemas al actualizar consecutivos!");
    }
    if (in_.deleteWithoutHistory || !writeHistory()) return in_.deleteWithoutHistory;
    // The copies are on file: a failure before the closing is recorded (its
    // counter, its record) is told after them; the next Z takes the day again.
    if (!moved_.empty()) common::tellFailuresAfterDone("Histórico de la caja " + in_.desk, "grabado");
    return true;
}

// The desk's headers with a non-blank status, each with its lines, as read
// in one pass over each file.
bool Run::gatherMoved() {
    const std::string from = in_.desk + std::string(8, '0');
    if (facturasT_ && !scanFrom(*facturasT_, from, [&](std::string_view header) {
            if (header.substr(1, 2) != in_.desk) return false;
            day_.documents.emplace_back(header);
            if (header[0] != ' ') moved_.push_back({std::string(header), {}});
            return true;
        }))
        stopAt(*facturasT_);
    if (moved_.empty() || !facturasR_) return true;
    std::map<std::string_view, MovedDocument*> byId;
    for (auto& document : moved_) byId.emplace(document.id(), &document);
    if (!scanFrom(*facturasR_, from + "000", [&](std::string_view line) {
            if (line.substr(1, 2) != in_.desk) return false;
            if (const auto found = byId.find(idOf(line)); found != byId.end()) found->second->lines.emplace_back(line);
            return true;
        }))
        stopAt(*facturasR_);
    return true;
}

// History headers: the live bytes with the closing number and, with the
// switch, the first moved document's date in the four date fields; lines
// unchanged. The total of the paid documents is gathered on the way.
std::string historyHeader(std::string_view header, std::string_view closingNumber, std::string_view firstDate) {
    std::string history(header);
    const auto put = [&](int offset, std::string_view value) {
        history.replace(static_cast<std::size_t>(offset), value.size(), value);
    };
    put(FacturasT::closingNumber.offset, closingNumber);
    if (!firstDate.empty())
        for (const int at : {FacturasT::dateAndId.offset, FacturasT::waiterDate.offset, FacturasT::documentDate.offset,
                             FacturasT::customerDate.offset})
            put(at, firstDate);
    return history;
}

platform::values::Decimal paidAmount(std::string_view header) {
    if (header.empty() || header[0] != FacturasT::paid || !totalIsNumber(header)) return {};
    return records::ConstRecordRef<FacturasT>(header).number(FacturasT::total);
}

std::string_view documentDate(std::string_view header) {
    return header.substr(static_cast<std::size_t>(FacturasT::dateAndId.offset), kDateLength);
}

bool Run::writeHistory() {
    const std::string firstDate =
        moved_.empty() || !in_.firstDateInHistory ? std::string() : std::string(documentDate(moved_.front().header));
    {
        ChunkedScope scope(*historicoT_, kHistoryChunk);
        for (const MovedDocument& document : moved_) {
            const std::string history = historyHeader(document.header, in_.closingNumber, firstDate);
            if (history[0] == FacturasT::paid && !totalIsNumber(history))
                platform::log::warning("cierre Z: documento " + std::string(document.id()) +
                                       " con total no numerico, fuera del total del cierre");
            paidTotal_ = paidTotal_ + paidAmount(history);
            if (!scope.ready() || !writeOrRewrite(*historicoT_, history).ok() || !scope.counted())
                return fail("Problemas al grabar en histórico títulos!");
            record();
        }
        if (!scope.commit()) return fail("Problemas al grabar en histórico títulos!");
    }
    ChunkedScope scope(*historicoR_, kHistoryChunk);
    for (const MovedDocument& document : moved_)
        for (const std::string& line : document.lines) {
            if (!scope.ready() || !writeOrRewrite(*historicoR_, line).ok() || !scope.counted())
                return fail("Problemas al grabar en histórico renglones!");
            record();
        }
    return scope.commit() || fail("Problemas al grabar en histórico renglones!");
}

bool Run::deleteDocuments() {
    phase(ZPhase::Delete);
    if (moved_.empty() || !facturasT_) return true;
    // The documents are read again before any goes: a read that fails stops
    // the Z here, and the next Z finishes the delete.
    std::vector<const MovedDocument*> unchanged;
    if (!unchangedSinceTaken(unchanged)) return false;
    return inUnits(unchanged.size(), kDeleteBatch, FacturasT::file,
                   [&](std::size_t n) { return deleteDocument(*unchanged[n]); });
}

// The moved documents whose header and lines are as the closing took them;
// the others stay whole in the working files for the next Z. False, with
// the failure set, when the files could not be read again.
bool Run::unchangedSinceTaken(std::vector<const MovedDocument*>& unchanged) {
    std::map<std::string, MovedDocument> now;
    const std::string from = in_.desk + std::string(8, '0');
    if (!scanFrom(*facturasT_, from, [&](std::string_view header) {
            if (header.substr(1, 2) != in_.desk) return false;
            now[std::string(idOf(header))].header = header;
            return true;
        }))
        stopAt(*facturasT_);
    if (facturasR_ && !scanFrom(*facturasR_, from + "000", [&](std::string_view line) {
            if (line.substr(1, 2) != in_.desk) return false;
            now[std::string(idOf(line))].lines.emplace_back(line);
            return true;
        }))
        stopAt(*facturasR_);
    std::vector<std::string> changed;
    for (const MovedDocument& document : moved_) {
        const auto found = now.find(std::string(document.id()));
        if (found == now.end() || found->second.header.empty()) continue;  // gone meanwhile
        if (found->second.header != document.header || found->second.lines != document.lines) {
            platform::log::warning("cierre Z: el documento " + std::string(document.id()) +
                                   " cambio despues de copiarlo; queda para el proximo cierre");
            changed.emplace_back(document.id());
            continue;
        }
        unchanged.push_back(&document);
    }
    // A finishing run told its own before its copy phase ended; this run's
    // report and closing counted these as taken: the supervisor hears which.
    return in_.finishing || tellChanged(changed, "Cierre " + in_.closingNumber, "tomarse para el cierre");
}

// The document's lines, then its header read under its lock and deleted
// only while it holds the bytes taken; one changed since keeps its header
// and lines for the next Z.
bool Run::deleteDocument(const MovedDocument& document) {
    facturasT_->setRecord(document.header);
    const FileOutcome read = facturasT_->read(0, LockMode::With);
    if (read.status == Status::NotFound) return true;
    if (!read.ok()) return refused("Problemas al eliminar facturas títulos!");
    if (facturasT_->record() != document.header) {
        platform::log::warning("cierre Z: el documento " + std::string(document.id()) +
                               " cambio al borrarlo; queda para el proximo cierre");
        facturasT_->releaseLock();
        return true;
    }
    if (facturasR_)
        for (const std::string& line : document.lines) {
            facturasR_->setRecord(line);
            const FileOutcome out = facturasR_->remove();
            if (!out.ok() && out.status != Status::NotFound)
                return refused("Problemas al eliminar facturas títulos!");
            record();
        }
    if (!facturasT_->remove().ok()) return refused("Problemas al eliminar facturas títulos!");
    record();
    return true;
}

}  // namespace forms::closing::ztransfer
