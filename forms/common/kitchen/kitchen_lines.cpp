/*
 * Reads the lines of one table's order or one issued document into the shared KitchenLine shape,
 * and later sets a slot's sent flag on lines picked by key. Two record layouts are served by one
 * pair of templates, which take the field names and key widths from LineFields. The public
 * functions choose the layout from the KitchenSource. The key stored with a line at reading is
 * what marking looks the record up by, so both steps must be given the same source.
 */
#include "forms/common/kitchen/kitchen_lines.h"

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/facturas_r.h"
#include "records/pedidos_r.h"
#include "records/record.h"

namespace forms::common {
namespace {

using platform::data::OpenMode;
using records::ConstRecordRef;
using records::FacturasR;
using records::PedidosR;

// One layout's fields in the common shape.
template <class L>
struct LineFields;

template <>
struct LineFields<PedidosR> {
    // Added to the padded owner to form the key the scan starts from; zeros sort before other
    // digits, so the owner's lowest line number is not passed over.
    static constexpr std::string_view startSuffix = "00000000";
    static constexpr int ownerLength = 20;
    static std::string_view owner(const ConstRecordRef<PedidosR>& r) { return r.text(PedidosR::tableCode); }
    // Indexed by slot minus 1 and in the same slot order as the printer array below, because one
    // index reads both.
    static constexpr std::array sent{PedidosR::sentFlag1, PedidosR::sentFlag2, PedidosR::sentFlag3,
                                     PedidosR::sentFlag4};
    static constexpr std::array printer{PedidosR::printer1, PedidosR::printer2, PedidosR::printer3, PedidosR::printer4};
    static KitchenLine line(const ConstRecordRef<PedidosR>& r) {
        KitchenLine l;
        // An order line's own number goes to tableLineNumber; lineNumber keeps its default here,
        // while the document layout fills both.
        l.tableLineNumber = std::string(r.code(PedidosR::lineNumber));
        l.productCode = std::string(r.text(PedidosR::productCode));
        l.description = std::string(r.text(PedidosR::productText));
        l.quantityDigits = std::string(r.bytesOf(PedidosR::quantity));
        l.quantity = r.number(PedidosR::quantity);
        l.unitPrice = r.number(PedidosR::unitPrice);
        l.lineAmount = r.number(PedidosR::lineAmount);
        l.taxRate = r.number(PedidosR::taxRate);
        l.listPrice = r.number(PedidosR::listPrice);
        l.kitchenFlag = r.digit(PedidosR::kitchenOrderFlag);
        l.groupFlag = r.digit(PedidosR::groupFlag);
        return l;
    }
};

template <>
struct LineFields<FacturasR> {
    static constexpr std::string_view startSuffix = "000";
    static constexpr int ownerLength = 10;
    static std::string_view owner(const ConstRecordRef<FacturasR>& r) { return r.code(FacturasR::documentId); }
    static constexpr std::array sent{FacturasR::sentFlag1, FacturasR::sentFlag2, FacturasR::sentFlag3,
                                     FacturasR::sentFlag4};
    static constexpr std::array printer{FacturasR::printer1, FacturasR::printer2, FacturasR::printer3,
                                        FacturasR::printer4};
    static KitchenLine line(const ConstRecordRef<FacturasR>& r) {
        KitchenLine l;
        l.lineNumber = std::string(r.code(FacturasR::lineNumber));
        l.tableLineNumber = std::string(r.code(FacturasR::tableLineNumber));
        l.productCode = std::string(r.text(FacturasR::productCode));
        l.description = std::string(r.text(FacturasR::description));
        l.quantityDigits = std::string(r.bytesOf(FacturasR::quantity));
        l.quantity = r.number(FacturasR::quantity);
        l.unitPrice = r.number(FacturasR::unitPrice);
        l.lineAmount = r.number(FacturasR::lineAmount);
        l.taxRate = r.number(FacturasR::taxRate);
        l.listPrice = r.number(FacturasR::listPrice);
        l.kitchenFlag = r.digit(FacturasR::kitchenOrderFlag);
        l.groupFlag = r.digit(FacturasR::groupFlag);
        return l;
    }
};

// Builds the number digit by digit: "07" gives 0, then 0 * 10 + 7 = 7. An empty code gives 0.
int printerNumber(std::string_view code) {
    int n = 0;
    for (char c : code) n = n * 10 + platform::values::digitOf(c);
    return n;
}

// The owner's lines in key order, in one read.
template <class L>
KitchenLines readLines(const platform::data::DataContext& data, std::string_view owner) {
    using F = LineFields<L>;
    KitchenLines out;
    OpenFile file(data, L::file);
    // The owner is brought to the key field's full width, since it serves both as the start of the
    // key and in the comparison that ends the scan.
    const std::string ownerKey = platform::text::fit(owner, F::ownerLength);
    scanFrom<L>(
        file, ownerKey + std::string(F::startSuffix),
        [&](const ConstRecordRef<L>& r) {
            // The first record of another owner ends the scan; lines of one owner stand together
            // in key order.
            if (F::owner(r) != ownerKey) return false;
            KitchenLine line = F::line(r);
            line.key = std::string(r.key(0));
            // Slot numbers start at 1 but the array at 0, so slot 3 is found in slots[2].
            for (std::size_t s = 0; s < 4; ++s)
                line.slots[s] = {r.digit(F::sent[s]), printerNumber(r.code(F::printer[s]))};
            out.lines.push_back(std::move(line));
            return true;
        },
        platform::data::ScanSpan::Few);
    // A failed open or read has thrown: only a missing file is left unread.
    out.onFile = file.ok();
    return out;
}

// Returns false just for a missing file. A line that could not be read or rewritten is told
// through refused and the result is still true, so a caller has to watch both.
template <class L>
bool markLines(const platform::data::DataContext& data, int slot, const std::vector<std::string>& keys,
               const std::function<void(const platform::data::FileOutcome&)>& refused) {
    OpenFile file(data, L::file, OpenMode::Update);
    if (!file.ok()) return false;  // missing: a failed open has ended the operation
    // The slot must be 1 to 4; it is not checked before it becomes an index.
    const auto& sent = LineFields<L>::sent[static_cast<std::size_t>(slot - 1)];
    for (const std::string& key : keys) {
        const auto found = findByKey<L>(file.file(), key);
        if (!found) {
            // A line no longer on file is passed over silently; another failure is reported, and
            // the remaining keys are still tried.
            if (!found.notFound()) refused(found.outcome);
            continue;
        }
        records::RecordRef<L> area(file->area());
        // A line already marked is not written again, so a key given twice costs one rewrite.
        if (area.digit(sent) == 1) continue;
        // The flag is changed in the file's own record area, which the lookup filled and rewrite
        // sends back, so the three steps must stay in this order.
        area.setDigit(sent, 1);
        if (const platform::data::FileOutcome rewritten = file->rewrite(); !rewritten.ok()) refused(rewritten);
    }
    return true;
}

}  // namespace

// A missing file leaves a warning in the log and an empty result with onFile false, which tells it
// from an owner that has no lines.
KitchenLines readKitchenLines(const platform::data::DataContext& data, KitchenSource source, std::string_view owner) {
    auto lines = source == KitchenSource::Order ? readLines<PedidosR>(data, owner) : readLines<FacturasR>(data, owner);
    if (!lines.onFile)
        platform::log::warning(std::string("Comanda: no se pudieron leer los renglones: falta ") +
                               std::string(source == KitchenSource::Order ? PedidosR::file : FacturasR::file));
    return lines;
}

bool markKitchenLines(const platform::data::DataContext& data, KitchenSource source, int slot,
                      const std::vector<std::string>& keys,
                      const std::function<void(const platform::data::FileOutcome&)>& refused) {
    return source == KitchenSource::Order ? markLines<PedidosR>(data, slot, keys, refused)
                                          : markLines<FacturasR>(data, slot, keys, refused);
}

// The views point to string literals, so they stay valid after the call.
std::string_view markRefusedMessage(KitchenSource source) {
    return source == KitchenSource::Order ? "Problemas al actualizar renglones de pedidos!"
                                          : "Problemas al actualizar renglones de factura!";
}

}  // namespace forms::common
