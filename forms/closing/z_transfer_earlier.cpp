// Finishing a closing an earlier version recorded: its CIERRES record is
// marked as not yet purged, but CIERRES-DOCUMENTOS holds nothing of it, so
// nothing says which documents it took.
//
// Where the desk keeps history copies, the copy says it: a document of the
// closing's range (the first and last documents its CIERRES record names)
// whose HISTORICO-T header under the closing's number, and HISTORICO-R
// lines, equal it as the closing copies it, was taken and goes now. One
// with no copy under that number was not taken and stays silently (the next
// Z counts it once). One whose copy differs changed after the closing: it
// stays, and the next Z counts it again. Without history copies nothing
// tells, and every document of the desk stays. Either way the documents
// that stay and may be counted in two closings are named to the supervisor,
// never left unsaid (z_transfer_changed.cpp).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "forms/closing/z_transfer_run.h"
#include "platform/log/log.h"
#include "records/document_ref.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::closing::ztransfer {

namespace {

using records::FacturasT;

constexpr std::string_view kNoDocument = "0000000000";

std::string_view documentOf(std::string_view record) {
    return record.substr(static_cast<std::size_t>(FacturasT::issuingDesk.offset), records::DocumentRef::length);
}

bool digitsOnly(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

bool Run::gatherEarlier() {
    const std::string closing = "cierre Z de la caja " + in_.desk + " numero " + in_.closingNumber;
    platform::log::warning(closing + ": sin lista de documentos tomados (cierre de una version anterior)");
    if (!gatherMoved()) return false;
    if (moved_.empty()) return true;
    std::vector<std::string> staying;  // taken perhaps, and left for the next Z
    if (!historicoT_ || !historicoR_) {
        for (const MovedDocument& document : moved_) staying.emplace_back(document.id());
        moved_.clear();
        notice("Cierre " + in_.closingNumber + " (de una versión anterior): sin copias en el histórico no se puede " +
               "saber qué documentos tomó. Quedan para el próximo cierre, que los contará también: " +
               documentList(staying) + ". Revíselos antes de cerrar de nuevo.");
        platform::log::warning(closing + ": sin historico; quedan " + documentList(staying));
        return true;
    }
    const std::string first = in_.finishing ? in_.finishing->firstDocument : std::string(kNoDocument);
    const std::string last = in_.finishing ? in_.finishing->lastDocument : std::string(kNoDocument);
    std::map<std::string, std::string, std::less<>> copies;               // document -> its history header
    std::map<std::string, std::vector<std::string>, std::less<>> copied;  // document -> its history lines
    if (first != kNoDocument && digitsOnly(first) && digitsOnly(last)) {
        if (!scanFrom(*historicoT_, first, [&](std::string_view header) {
                if (documentOf(header) > last) return false;
                copies.emplace(documentOf(header), header);
                return true;
            }))
            stopAt(*historicoT_);
        if (!scanFrom(*historicoR_, first + "000", [&](std::string_view line) {
                if (documentOf(line) > last) return false;
                copied[std::string(documentOf(line))].emplace_back(line);
                return true;
            }))
            stopAt(*historicoR_);
    }
    std::erase_if(moved_, [&](const MovedDocument& document) {
        const auto copy = copies.find(document.id());
        const auto number = [](std::string_view header) {
            return header.substr(static_cast<std::size_t>(FacturasT::closingNumber.offset),
                                 static_cast<std::size_t>(FacturasT::closingNumber.length));
        };
        // Not copied under this closing: it did not take it.
        if (copy == copies.end() || number(copy->second) != in_.closingNumber) return true;
        const std::string firstDate = in_.firstDateInHistory ? std::string(documentDate(copy->second)) : std::string();
        const auto lines = copied.find(document.id());
        const bool same = historyHeader(document.header, in_.closingNumber, firstDate) == copy->second &&
                          (lines == copied.end() ? document.lines.empty() : lines->second == document.lines);
        if (!same) staying.emplace_back(document.id());
        return !same;
    });
    platform::log::info(closing + ": " + std::to_string(moved_.size()) +
                        " documento(s) iguales a su copia en el historico; se borran");
    if (staying.empty()) return true;
    platform::log::warning(closing + ": cambiaron despues de la copia y quedan " + documentList(staying));
    return tellChanged(staying, "Cierre " + in_.closingNumber + " (de una versión anterior)", "copiarse al histórico");
}

}  // namespace forms::closing::ztransfer
