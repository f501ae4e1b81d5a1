#include "forms/access/pending_document.h"

#include "platform/data/indexed_file.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::access {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::FacturasT;

std::optional<std::string> pendingDocument(const platform::data::DataContext& data, std::string_view tableCode) {
    IndexedFile file(data, FacturasT::file);
    file.open(OpenMode::ReadOnly);
    records::RecordRef<FacturasT> area(file.area());
    area.clear();
    area.setText(FacturasT::tableCode, tableCode);
    area.setDate(FacturasT::documentDate, "00000000");
    const std::string table(area.text(FacturasT::tableCode));

    std::optional<std::string> found;
    if (file.start(static_cast<int>(FacturasT::tableDateKey)).ok()) {
        // The key orders by table, then date: past this table's records no
        // other record can match, so the reading stops there.
        while (file.readNext().ok() && area.text(FacturasT::tableCode) == table) {
            if (area.text(FacturasT::status)[0] == FacturasT::issuedUnpaid) found = std::string(area.key(0));
        }
    }
    file.close();
    return found;
}

}  // namespace forms::access
