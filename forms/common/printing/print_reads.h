// The record reads of the print jobs: the desk (LEERCAJA), the printer
// (LEERIMPRESORA), the document header (LEERDOCUMENTO) and the order header
// (LEERPEDIDO), each telling a
// record found from one missing (not on file, or retired by its status byte)
// and from a missing file (NoFile). An open or a read that failed throws
// ReadFailed. The status rule is the
// caller's: the document jobs count a desk or printer missing at the
// character "1" (an "A" desk prints), a document at "*"; the kitchen jobs
// count a printer missing at the value 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/common/printing/print_renderer.h"
#include "platform/data/data_context.h"
#include "platform/data/indexed_file.h"
#include "platform/operation/operation.h"
#include "records/cajas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/pedidos_t.h"
#include "records/record.h"

namespace forms::common {

// Found; Missing: the record is not there (or retired); NoFile: the file is
// missing. A failure of the file never answers: it throws ReadFailed.
enum class ReadResult { Found, Missing, NoFile };

// When a status byte retires a record.
struct StatusRule {
    enum class By { Character, Value } by;
    char missing;

    static constexpr StatusRule character(char c) { return {By::Character, c}; }
    static constexpr StatusRule value(int digit) { return {By::Value, static_cast<char>('0' + digit)}; }
    bool retires(char status) const;
};

template <class L>
struct RecordRead {
    ReadResult result = ReadResult::NoFile;
    records::Record<L> record;  // blank unless found
    bool found() const { return result == ReadResult::Found; }
};

// A desk or printer code with its last character as a plain digit (its low
// half with the digit zone: a blank reads "0", an "A" "1").
std::string plainLastDigit(std::string_view code);

// The desk whose configuration a document print of `kind` applies: "9" and
// "P" the codes the station's desk names for them, "N" desk "09" (for the
// forms that print compact documents), any other kind the reference's prefix;
// the last character as a plain digit.
std::string printingDesk(char kind, std::string_view reference, std::string_view reg07Par, bool compactKind);

RecordRead<records::Cajas> LEERCAJA(const platform::data::DataContext& data, std::string_view deskCode,
                                    StatusRule rule);
// `file` is FACTURAS-T or HISTORICO-T, which share the layout.
RecordRead<records::FacturasT> LEERDOCUMENTO(const platform::data::DataContext& data, std::string_view id,
                                             StatusRule rule, std::string_view file = records::FacturasT::file);
// The open order of a table (the kitchen and void jobs count it missing at "*").
RecordRead<records::PedidosT> LEERPEDIDO(const platform::data::DataContext& data, std::string_view tableCode,
                                         StatusRule rule);
// Reads into the record area of the shared printer file, which holds the
// printer afterwards, or blanks when it was not found or not read. The file
// is closed again on every way out; an open or a read that failed throws
// ReadFailed.
ReadResult LEERIMPRESORA(platform::data::IndexedFile& printers, std::string_view printerCode, StatusRule rule);

// The twelve heading texts of a printer record (blank for a blank record).
PrinterHeadings printerHeadings(std::string_view printerRecord);

// Calls `record` for each record of `fileName` in primary-key order from the
// first whose key (from byte 1) is not less than `from`, until it answers
// false or the file ends. False when the file is missing; an open or a read
// that failed throws ReadFailed (after the records handed so far).
bool forEachFromKey(const platform::data::DataContext& data, std::string_view fileName, std::string_view from,
                    const std::function<bool(std::string_view record)>& record);

// Calls `line` for each FACTURAS-R line of document `id`, in line order. False
// when the file is missing; a failed open or read throws ReadFailed (the
// lines seen so far have been handed on). `linesFile`: another file of
// the same layout (HISTORICO-R).
bool forEachDocumentLine(const platform::data::DataContext& data, std::string_view id,
                         const std::function<void(const records::ConstRecordRef<records::FacturasR>&)>& line,
                         std::string_view linesFile = records::FacturasR::file);

// The desk and document reads as the print jobs check them: "Caja no
// existe!" and "Documento no existe!" under their titles; a reference that is
// not ten digits is no document. Nothing when the job ends there. A missing
// desk or document file stops the operation (missing_file.h). `job`: the
// job's own title, for the caller's notices.
using PrintNotice = std::function<void(const platform::operation::Words& words, std::string_view title)>;
struct PrintTitles {
    std::string_view job, deskMissing, documentMissing;
};
std::optional<records::Record<records::Cajas>> checkedDesk(const platform::data::DataContext& data,
                                                           std::string_view deskCode, const PrintNotice& notice,
                                                           const PrintTitles& titles);
std::optional<records::Record<records::FacturasT>> checkedDocument(const platform::data::DataContext& data,
                                                                   std::string_view reference,
                                                                   const PrintNotice& notice, const PrintTitles& titles,
                                                                   std::string_view file = records::FacturasT::file);

}  // namespace forms::common
