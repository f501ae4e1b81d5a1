/*
 * Reads the records a printout needs and tells a record that is absent or retired by its status
 * from a read that failed. The desk and document reads share one template and hand back the
 * record; the printer read works on the caller's file and leaves the record in its area. Document
 * lines are passed one at a time to a callback.
 */
#include "forms/common/print_reads.h"

#include "forms/common/record_access.h"
#include "platform/values/field.h"
#include "records/impresoras.h"

namespace forms::common {
namespace {

// The status tested is the record's first byte, whatever its type. The record is filled in only
// for Found, so a retired one reaches the caller as Missing and without its data.
template <class L>
RecordRead<L> readRecord(const platform::data::DataContext& data, std::string_view key, StatusRule rule) {
    RecordRead<L> read;
    const auto found = findByKey<L>(data, key);
    if (found) {
        const bool retired = rule.retires(found->bytes()[0]);
        read.result = retired ? ReadResult::Missing : ReadResult::Found;
        if (!retired) read.record = *found;
    } else {
        read.result = found.notFound() ? ReadResult::Missing : ReadResult::Failed;
    }
    return read;
}

}  // namespace

// By character, the byte itself must match; otherwise digit values are compared, and `missing`
// must then be a character from '0' to '9'.
bool StatusRule::retires(char status) const {
    if (by == By::Character) return status == missing;
    return platform::values::digitOf(status) == missing - '0';
}

std::string plainLastDigit(std::string_view code) {
    std::string plain(code);
    // The empty test is needed because back() on an empty string is undefined.
    if (!plain.empty()) plain.back() = static_cast<char>('0' + platform::values::digitOf(plain.back()));
    return plain;
}

RecordRead<records::Cajas> LEERCAJA(const platform::data::DataContext& data, std::string_view deskCode,
                                    StatusRule rule) {
    return readRecord<records::Cajas>(data, deskCode, rule);
}

RecordRead<records::FacturasT> LEERDOCUMENTO(const platform::data::DataContext& data, std::string_view id,
                                             StatusRule rule) {
    return readRecord<records::FacturasT>(data, id, rule);
}

ReadResult LEERIMPRESORA(platform::data::IndexedFile& printers, std::string_view printerCode, StatusRule rule) {
    using platform::data::OpenMode;
    records::RecordRef<records::Impresoras> area(printers.area());
    ReadResult result = ReadResult::Failed;
    if (printers.open(OpenMode::ReadOnly).ok()) {
        const auto found = findByKey<records::Impresoras>(printers, printerCode);
        if (found)
            result = rule.retires(found->bytes()[0]) ? ReadResult::Missing : ReadResult::Found;
        else if (found.notFound())
            result = ReadResult::Missing;
        printers.close();
    }
    // Cleared unless the printer was found, so that a retired printer's data, or that of an
    // earlier read, does not stay in the caller's area.
    if (result != ReadResult::Found) area.clear();
    return result;
}

// False means the open, the positioning or a read failed; a document without lines is true. Lines
// read before a failure have already been passed to the callback.
bool forEachDocumentLine(const platform::data::DataContext& data, std::string_view id,
                         const std::function<void(const records::ConstRecordRef<records::FacturasR>&)>& line) {
    using platform::data::Status;
    OpenFile file(data, records::FacturasR::file);
    if (!file.ok()) return false;
    records::RecordRef<records::FacturasR> area(file->area());
    area.clear();
    // Line number "000" positions the file ahead of the document's lines.
    area.setKey(0, std::string(id) + "000");
    const auto started = file->start(0);
    // No key from that point on means no lines, which is not a failure.
    if (started.status == Status::NotFound || started.status == Status::AtEnd) return true;
    if (!started.ok()) return false;
    for (;;) {
        const auto read = file->readNext();
        if (read.status == Status::AtEnd) return true;
        if (!read.ok()) return false;
        const records::ConstRecordRef<records::FacturasR> record(file->record());
        // The first line of another document ends the walk. The id must be exactly 10 characters:
        // one of any other length would match no line and answer true.
        if (record.text(records::FacturasR::documentLine).substr(0, 10) != id) return true;
        line(record);
    }
}

std::string readFailureMessage(std::string_view file) { return "Problemas al leer " + std::string(file) + "!"; }

}  // namespace forms::common
