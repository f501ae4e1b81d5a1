// What a Z closing took, kept in CIERRES-DOCUMENTOS from the unit that
// records the closing to the unit that settles it: each document taken with
// a digest of its header and lines as taken. A Z that finishes a recorded
// closing deletes only those documents, and only while their header and
// lines still give that digest; a document paid, voided or changed after
// the closing stays in the working files for the next Z, and the supervisor
// is told which (z_transfer_changed.cpp). A closing with no
// record here was recorded by an earlier version (z_transfer_earlier.cpp).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "forms/closing/z_transfer_run.h"
#include "platform/log/log.h"
#include "platform/values/whole_number.h"
#include "records/cierres.h"
#include "records/cierres_documentos.h"
#include "records/record.h"

namespace forms::closing::ztransfer {

using platform::data::FileOutcome;
using platform::data::Status;
using records::CierresDocumentos;

namespace {

// FNV-1a, 64 bits.
void mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
}

void mixRecord(std::uint64_t& hash, std::string_view record) {
    mix(hash, std::to_string(record.size()) + ":");
    mix(hash, record);
}

// The closing's key in CIERRES (desk, date, number): the first bytes of
// each of its records' keys here.
std::string closingKey(const ZTransferInput& in) { return in.desk + in.runDate + in.closingNumber; }

}  // namespace

std::string takenDigest(const MovedDocument& document) {
    std::uint64_t hash = 14695981039346656037ull;
    mixRecord(hash, document.header);
    for (const std::string& line : document.lines) mixRecord(hash, line);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llX", static_cast<unsigned long long>(hash));
    return hex;
}

// In the closing's unit, after its CIERRES record: the documents taken, 40
// a record, in the order taken; a closing that took none writes one record
// with no entry, so that a closing with no record here is known as one an
// earlier version recorded (gatherEarlier).
bool Run::writeTaken() {
    constexpr std::size_t perPart = CierresDocumentos::entries;
    std::size_t part = 1;
    for (std::size_t from = 0; from < moved_.size() || part == 1; from += perPart, ++part) {
        const std::size_t used = std::min(perPart, moved_.size() - from);
        records::Record<CierresDocumentos> r;
        r.setCode(CierresDocumentos::desk, in_.desk);
        r.setDate(CierresDocumentos::closingDate, in_.runDate);
        r.setCode(CierresDocumentos::closingNumber, in_.closingNumber);
        char number[8];
        std::snprintf(number, sizeof number, "%04zu", part);
        r.setText(CierresDocumentos::part, number);
        std::snprintf(number, sizeof number, "%02zu", used);
        r.setText(CierresDocumentos::used, number);
        for (std::size_t k = 1; k <= used; ++k) {
            const MovedDocument& document = moved_[from + k - 1];
            r.setText(CierresDocumentos::entryDocument(static_cast<int>(k)), document.id());
            r.setText(CierresDocumentos::entryDigest(static_cast<int>(k)), takenDigest(document));
        }
        if (!writeOrRewrite(*taken_, r.bytes()).ok()) return refused("Problemas al grabar cierres!");
        record();
    }
    return true;
}

bool Run::takenParts(std::vector<std::string>& parts) {
    const std::string key = closingKey(in_);
    if (!scanFrom(*taken_, key, [&](std::string_view r) {
            if (r.substr(1, key.size()) != key) return false;
            parts.emplace_back(r);
            return true;
        }))
        stopAt(*taken_);
    return true;
}

// The desk's documents as they are now, kept only where the closing took
// them with the same bytes.
bool Run::gatherTaken() {
    std::vector<std::string> parts;
    if (!takenParts(parts)) return false;
    if (parts.empty()) return gatherEarlier();
    std::map<std::string, std::string, std::less<>> digests;  // document -> digest
    for (const std::string& bytes : parts) {
        const records::ConstRecordRef<CierresDocumentos> r(bytes);
        const auto count = platform::values::wholeNumber(r.text(CierresDocumentos::used));
        const int used = static_cast<int>(std::clamp<long long>(count.value_or(0), 0, CierresDocumentos::entries));
        for (int k = 1; k <= used; ++k)
            digests.emplace(r.text(CierresDocumentos::entryDocument(k)), r.text(CierresDocumentos::entryDigest(k)));
    }
    if (digests.empty()) return true;
    if (!gatherMoved()) return false;
    std::vector<std::string> changed;  // taken, and left for the next Z
    std::erase_if(moved_, [&](const MovedDocument& document) {
        const auto found = digests.find(document.id());
        if (found == digests.end()) return true;  // not taken by this closing
        if (found->second == takenDigest(document)) return false;
        platform::log::warning("cierre Z: el documento " + std::string(document.id()) + " cambio despues del cierre " +
                               in_.closingNumber + "; queda para el proximo cierre");
        changed.emplace_back(document.id());
        return true;
    });
    return tellChanged(changed, "Cierre " + in_.closingNumber, "tomarse para el cierre");
}

// The closing's mark cleared and what it took forgotten, in the purge's
// last unit: a closing no longer marked is done, and no later Z finishes it
// again.
bool Run::settle() {
    using records::Cierres;
    phase(ZPhase::Settle);
    std::vector<std::string> parts;
    if (!takenParts(parts)) return false;
    records::Record<Cierres> key;
    key.setCode(Cierres::desk, in_.desk);
    key.setDate(Cierres::closingDate, in_.runDate);
    key.setCode(Cierres::closingNumber, in_.closingNumber);
    cierres_->setRecord(key.bytes());
    const FileOutcome read = cierres_->read(0, platform::data::LockMode::With);
    bool marked = read.ok();
    if (!read.ok() && read.status != Status::NotFound) {  // taken out meanwhile: nothing to clear
        return refused("Problemas al grabar cierres!");
    }
    if (marked && cierres_->record()[0] != Cierres::purgePending) {
        cierres_->releaseLock();
        marked = false;
    }
    if (!marked && parts.empty()) return true;
    platform::data::UnitOfWork unit(data_);
    if (marked) {
        records::RecordRef<Cierres>(cierres_->area()).setText(Cierres::status, " ");
        if (!cierres_->rewrite().ok()) return refused("Problemas al grabar cierres!");
        record();
    }
    for (const std::string& part : parts) {
        taken_->setRecord(part);
        const FileOutcome out = taken_->remove();
        if (!out.ok() && out.status != Status::NotFound) return refused("Problemas al grabar cierres!");
    }
    return committed(unit, Cierres::file);
}

}  // namespace forms::closing::ztransfer
