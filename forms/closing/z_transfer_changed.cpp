// The documents a finishing Z leaves because they changed after its closing
// took them (paid, voided or edited on a station since), told to the
// supervisor in one notice, whichever way the run chose them (the closing's
// list in CIERRES-DOCUMENTOS, or an earlier version's history copies).
//
// Such a document stays in the working files and the next Z counts it
// again, while the closing keeps the total its report printed. With history
// copies, what it counted of each one is its copy under the closing's
// number, and the next Z rewrites that copy under its own: the closing's
// history then no longer holds what its total counted of them. The notice
// names that amount, so that the closing's total and its history differ
// only by what the supervisor was told. Without history copies the closing
// records no total, and there is nothing to name.
#include <string>
#include <vector>

#include "forms/closing/z_transfer_run.h"
#include "forms/common/reports/report_closing_lines.h"
#include "platform/values/decimal.h"
#include "platform/values/whole_number.h"
#include "records/document_ref.h"
#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::closing::ztransfer {

namespace {

// Document `b` follows document `a`: the same desk, the next number.
bool follows(const std::string& a, const std::string& b) {
    const auto refA = records::DocumentRef::fromStored(a);
    const auto refB = records::DocumentRef::fromStored(b);
    const auto numberA = platform::values::wholeNumber(refA.number());
    const auto numberB = platform::values::wholeNumber(refB.number());
    return refA.desk() == refB.desk() && numberA && numberB && *numberB == *numberA + 1;
}

// As the closing report prints an amount, without its padding.
std::string shownAmount(platform::values::Decimal amount) {
    std::string text = common::report::editedAmount(amount, common::report::kAmountMask, 11);
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace

std::string documentList(const std::vector<std::string>& ids) {
    std::string out;
    for (std::size_t k = 0; k < ids.size();) {
        std::size_t last = k;
        while (last + 1 < ids.size() && follows(ids[last], ids[last + 1])) ++last;
        if (!out.empty()) out += ", ";
        out += records::DocumentRef::fromStored(ids[k]).shown();
        if (last > k) out += " a " + records::DocumentRef::fromStored(ids[last]).shown();
        k = last + 1;
    }
    return out;
}

bool Run::tellChanged(const std::vector<std::string>& ids, std::string_view closing, std::string_view since) {
    using records::FacturasT;
    if (ids.empty()) return true;
    platform::values::Decimal counted{};
    if (historicoT_)
        for (const std::string& id : ids) {
            placeKey(*historicoT_, id);
            const platform::data::FileOutcome copy = historicoT_->read();
            if (copy.status == platform::data::Status::NotFound) continue;
            if (!copy.ok()) stopAt(*historicoT_);
            const records::ConstRecordRef<FacturasT> header(historicoT_->record());
            if (header.text(FacturasT::closingNumber) == in_.closingNumber)
                counted = counted + paidAmount(historicoT_->record());
        }
    const bool one = ids.size() == 1;
    notice(
        std::string(closing) + ": " +
        (one ? "el documento " + documentList(ids) + " cambió" : "los documentos " + documentList(ids) + " cambiaron") +
        " después de " + std::string(since) + ". Quedan para el próximo cierre, que los contará también. " +
        (platform::values::isZero(counted)
             ? std::string()
             : "El total de este cierre ya incluye " + shownAmount(counted) + " de ellos. ") +
        "Revíselos antes de cerrar de nuevo.");
    return true;
}

}  // namespace forms::closing::ztransfer
