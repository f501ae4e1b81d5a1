/*
 * Finds a table's issued but unpaid document by walking the documents file along its table and
 * date key, from the lowest date to the table's last record. One form uses the caller's open file
 * and overwrites its record area; the other opens the file for this search and closes it. A file
 * that cannot be opened or read answers like a table with nothing pending.
 */
#include "forms/common/pending_document.h"

#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::common {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::FacturasT;

std::optional<std::string> pendingDocument(IndexedFile& documents, std::string_view tableCode) {
    std::optional<std::string> found;
    if (!documents.isOpen()) return found;
    records::RecordRef<FacturasT> header(documents.area());
    header.clear();
    header.setText(FacturasT::tableCode, tableCode);
    header.setDate(FacturasT::documentDate, "00000000");
    // A copy of the code as the field holds it, since each read overwrites the area it is compared
    // with.
    const std::string table(header.text(FacturasT::tableCode));
    if (!documents.start(static_cast<int>(FacturasT::tableDateKey)).ok()) return found;
    while (documents.readNext().ok() && header.text(FacturasT::tableCode) == table) {
        // The walk goes on after a match, so with several unpaid documents the last in key order
        // is answered.
        if (header.text(FacturasT::status)[0] == FacturasT::issuedUnpaid) found = std::string(header.key(0));
    }
    return found;
}

std::optional<std::string> pendingDocument(const platform::data::DataContext& data, std::string_view tableCode) {
    IndexedFile documents(data, FacturasT::file);
    if (!documents.open(OpenMode::ReadOnly).ok()) return std::nullopt;
    auto found = pendingDocument(documents, tableCode);
    documents.close();
    return found;
}

}  // namespace forms::common
