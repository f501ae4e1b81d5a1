/*
 * Walks one table's document headers in key order and keeps the key of the last pending one; one
 * overload opens the file itself and hands it to the other, which does the scan.
 */
#include "forms/common/tables/pending_document.h"

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::common {

using platform::data::IndexedFile;
using records::FacturasT;

std::optional<std::string> pendingDocument(IndexedFile& documents, std::string_view tableCode) {
    std::optional<std::string> found;
    if (!documents.isOpen()) return found;  // a missing file: the caller's open threw on a failed one
    const std::string table = platform::text::fit(tableCode, static_cast<std::size_t>(FacturasT::tableCode.length));
    // The code is padded to its full length first, so that the eight zeros land right behind it,
    // ahead of the table's dated headers.
    KeyOrder<FacturasT> headers(documents, table + "00000000", FacturasT::tableDateKey);
    while (const auto* header = headers.next()) {
        if (header->text(FacturasT::tableCode) != table) break;
        // The scan goes on after a match, so a later one replaces it.
        if (header->text(FacturasT::status)[0] == FacturasT::issuedUnpaid) found = std::string(header->key(0));
    }
    return found;
}

std::optional<std::string> pendingDocument(const platform::data::DataContext& data, std::string_view tableCode) {
    OpenFile documents(data, FacturasT::file);
    if (!documents.ok()) return std::nullopt;
    return pendingDocument(documents.file(), tableCode);
}

}  // namespace forms::common
