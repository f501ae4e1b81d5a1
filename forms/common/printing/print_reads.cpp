/*
 * Reads the records a print job needs and sorts each outcome into found, missing or no file. Desk,
 * document and order reads share readRecord, which opens its file for the one call, while the
 * printer read works in the caller's file and leaves its result in that file's record area.
 * Document lines come from a keyed forward scan that stops at the first foreign record. The
 * checked reads sit on top: a missing record becomes a notice and an empty optional, a missing
 * file goes to stopAtMissingFile.
 */
#include "forms/common/printing/print_reads.h"

#include "forms/common/missing_file.h"
#include "forms/common/record_access.h"
#include "platform/values/field.h"
#include "records/document_ref.h"
#include "records/impresoras.h"

namespace forms::common {
namespace {

// L gives the key, the status position and the default file, so another `file` must share L's
// layout.
template <class L>
RecordRead<L> readRecord(const platform::data::DataContext& data, std::string_view key, StatusRule rule,
                         std::string_view file = L::file) {
    RecordRead<L> read;
    OpenFile open(data, file);
    // A failed open skips the lookup and puts its own status into an empty Found, so one test
    // below handles both cases.
    const auto found = open.ok() ? findByKey<L>(open.file(), key) : Found<L>{std::nullopt, open.opened()};
    // What is left after a failed open or read threw: found, not there, or a missing file.
    if (found) {
        const bool retired = rule.retires(found->bytesOf(L::status)[0]);
        read.result = retired ? ReadResult::Missing : ReadResult::Found;
        // A retired record is not copied out, so callers see the same blank record as for a key
        // that is not on file.
        if (!retired) read.record = *found;
    } else {
        read.result = found.notFound() ? ReadResult::Missing : ReadResult::NoFile;
    }
    return read;
}

}  // namespace

// The two modes differ on letters: with value(1) an "A" retires the record, because its digit is
// 1, while character('1') lets the "A" through.
bool StatusRule::retires(char status) const {
    if (by == By::Character) return status == missing;
    return platform::values::digitOf(status) == missing - '0';
}

std::string plainLastDigit(std::string_view code) {
    std::string plain(code);
    // The emptiness test guards back(); "0A" becomes "01" and an empty code stays empty.
    if (!plain.empty()) plain.back() = static_cast<char>('0' + platform::values::digitOf(plain.back()));
    return plain;
}

std::string printingDesk(char kind, std::string_view reference, std::string_view reg07Par, bool compactKind) {
    const records::ConstRecordRef<records::Cajas> station(reg07Par);
    switch (kind) {
        case '9': return plainLastDigit(station.code(records::Cajas::deskForKind9));
        case 'P': return plainLastDigit(station.code(records::Cajas::deskForKindP));
        case 'N':
            if (compactKind) return "09";
            // Without compactKind an "N" leaves the switch and takes the reference's own desk,
            // like the kinds not listed.
            break;
        default: break;
    }
    return plainLastDigit(records::DocumentRef::fromStored(reference).desk());
}

RecordRead<records::Cajas> LEERCAJA(const platform::data::DataContext& data, std::string_view deskCode,
                                    StatusRule rule) {
    return readRecord<records::Cajas>(data, deskCode, rule);
}

RecordRead<records::FacturasT> LEERDOCUMENTO(const platform::data::DataContext& data, std::string_view id,
                                             StatusRule rule, std::string_view file) {
    return readRecord<records::FacturasT>(data, id, rule, file);
}

PrinterHeadings printerHeadings(std::string_view printerRecord) {
    const records::ConstRecordRef<records::Impresoras> printer(printerRecord);
    PrinterHeadings headings;
    // Heading fields count from 1 and the array from 0, so the layout's heading count must not
    // exceed the array's twelve.
    for (int n = 1; n <= records::Impresoras::headings; ++n)
        headings[static_cast<std::size_t>(n - 1)] = std::string(printer.text(records::Impresoras::heading(n)));
    return headings;
}

RecordRead<records::PedidosT> LEERPEDIDO(const platform::data::DataContext& data, std::string_view tableCode,
                                         StatusRule rule) {
    return readRecord<records::PedidosT>(data, tableCode, rule);
}

ReadResult LEERIMPRESORA(platform::data::IndexedFile& printers, std::string_view printerCode, StatusRule rule) {
    using platform::data::OpenMode;
    records::RecordRef<records::Impresoras> area(printers.area());
    // NoFile stands until a lookup has answered, so an open that is not ok returns it unchanged.
    ReadResult result = ReadResult::NoFile;
    const auto opened = printers.open(OpenMode::ReadOnly);
    if (opened.ok()) {
        // Closed on every way out, a read that failed (ReadFailed) too: the
        // file is the caller's, opened again by its next read.
        struct Closing {
            platform::data::IndexedFile& file;
            ~Closing() { (void)file.close(); }
        } closing{printers};
        const auto found = findByKey<records::Impresoras>(printers, printerCode);
        if (found) result = rule.retires(found->bytesOf(records::Impresoras::status)[0]) ? ReadResult::Missing : ReadResult::Found;
        else if (found.notFound()) result = ReadResult::Missing;
    }
    // A retired printer has already been read into the area, so it is cleared here as well;
    // otherwise headings taken from the area would belong to a printer the job must not use.
    if (result != ReadResult::Found) area.clear();
    return result;
}

bool forEachFromKey(const platform::data::DataContext& data, std::string_view fileName, std::string_view from,
                    const std::function<bool(std::string_view record)>& record) {
    OpenFile file(data, fileName);
    if (!file.ok()) return false;
    // The search key is laid into a blank record of full size. Byte 0 is skipped because the key
    // begins at byte 1, and a `from` shorter than the key leaves blanks behind it.
    std::string image(file->record().size(), ' ');
    image.replace(1, from.size(), from);
    file->setRecord(image);
    const auto started = file->start(0);
    if (!started.ok()) return true;  // nothing at or after `from`
    for (;;) {
        const auto read = file->readNext();
        if (!read.ok()) return true;
        // The callback sees the file's current record, which the next readNext replaces, so it
        // must copy what it wants to keep. Its false ends the scan but still returns true, since
        // the file was there.
        if (!record(file->record())) return true;
    }
}

bool forEachDocumentLine(const platform::data::DataContext& data, std::string_view id,
                         const std::function<void(const records::ConstRecordRef<records::FacturasR>&)>& line,
                         std::string_view linesFile) {
    // Lines are keyed by document id and a three-digit line number, so "000" starts at or before
    // the first line: id "0100000123" searches from "0100000123000".
    return forEachFromKey(data, linesFile, std::string(id) + "000", [&](std::string_view bytes) {
        const records::ConstRecordRef<records::FacturasR> record(bytes);
        // Key order keeps a document's lines together, so the first record with another desk or
        // number ends the scan. A document without lines stops here at once, with no call to
        // `line`.
        if (std::string(record.code(records::FacturasR::issuingDesk)) +
                std::string(record.code(records::FacturasR::documentNumber)) !=
            id)
            return false;
        line(record);
        return true;
    });
}

std::optional<records::Record<records::Cajas>> checkedDesk(const platform::data::DataContext& data,
                                                           std::string_view deskCode, const PrintNotice& notice,
                                                           const PrintTitles& titles) {
    // The character rule lets a desk with status "A" pass; only a literal "1" counts as missing.
    const auto desk = LEERCAJA(data, deskCode, StatusRule::character('1'));
    if (desk.result == ReadResult::NoFile) stopAtMissingFile(records::Cajas::file);
    if (!desk.found()) notice("Caja no existe!", titles.deskMissing);
    else return desk.record;
    return std::nullopt;
}

std::optional<records::Record<records::FacturasT>> checkedDocument(const platform::data::DataContext& data,
                                                                   std::string_view reference,
                                                                   const PrintNotice& notice, const PrintTitles& titles,
                                                                   std::string_view file) {
    // The shape is tested before the read, so a short or non-numeric reference gets the same
    // notice as an unknown document and no file is opened for it.
    const bool tenDigits = reference.size() == 10 &&
                           reference.find_first_not_of("0123456789") == std::string_view::npos;
    const auto document = tenDigits ? LEERDOCUMENTO(data, reference, StatusRule::character('*'), file)
                                    : RecordRead<records::FacturasT>{ReadResult::Missing, {}};
    if (document.result == ReadResult::NoFile) stopAtMissingFile(file);
    if (!document.found()) notice("Documento no existe!", titles.documentMissing);
    else return document.record;
    return std::nullopt;
}

}  // namespace forms::common
