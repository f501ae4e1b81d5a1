// Regrouping equal order lines; see regroup.h.
#include "forms/order/regroup.h"

#include "forms/common/commit_outcome.h"
#include "forms/common/kitchen/lines_in_print.h"
#include "forms/common/order/order_held.h"
#include "forms/common/printing/print_reads.h"
#include "forms/common/record_access.h"
#include "forms/common/tables/table_hold.h"
#include "platform/data/indexed_file.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "records/temp_mesa.h"

namespace forms::order {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::PedidosR;
using records::RecordRef;
using records::TempMesa;

constexpr std::string_view kCopyNotMade = "No actualiza renglones en mesa temporal!";
constexpr std::string_view kLinesNotDeleted = "No elimina renglones de pedidos!";
constexpr std::string_view kLinesNotWritten = "No actualiza renglones ya agrupados!";

// The merged quantity and amount are written without sign.
constexpr records::UnsignedField<PedidosR> kMergedQuantity{"quantity", PedidosR::quantity.offset,
                                                           PedidosR::quantity.length, PedidosR::quantity.decimals};

bool fits(Decimal value, const records::FieldInfo& field) {
    return platform::values::abs(value) < platform::values::pow10(field.length - field.decimals);
}

bool equalLines(const ConstRecordRef<PedidosR>& a, const ConstRecordRef<PedidosR>& b) {
    return a.text(PedidosR::productCode) == b.text(PedidosR::productCode) &&
           a.number(PedidosR::unitPrice) == b.number(PedidosR::unitPrice) &&
           a.text(PedidosR::productText) == b.text(PedidosR::productText) &&
           a.digit(PedidosR::sentFlag1) == b.digit(PedidosR::sentFlag1);
}

// Folds `from` into `into` when the sums fit; false leaves both as they were.
bool fold(std::string& into, const std::string& from) {
    RecordRef<PedidosR> kept(std::span<char>(into.data(), into.size()));
    const ConstRecordRef<PedidosR> other(from);
    const Decimal quantity = platform::values::abs(kept.number(PedidosR::quantity)) +
                             platform::values::abs(other.number(PedidosR::quantity));
    const Decimal amount = platform::values::truncate(
        quantity * platform::values::abs(kept.number(PedidosR::unitPrice)), 2);
    if (!fits(quantity, kMergedQuantity) || !fits(amount, PedidosR::lineAmount)) return false;
    kept.move(kMergedQuantity, quantity);
    kept.move(PedidosR::lineAmount, amount);
    return true;
}

std::string threeDigits(std::size_t n) {
    std::string s = std::to_string(n);
    return std::string(3 - std::min<std::size_t>(3, s.size()), '0') + s;
}

// The copy's name takes the table code's first three characters: one that a
// single file name cannot hold (a path separator, a drive colon, a wildcard)
// names no copy.
bool nameable(std::string_view prefix) {
    for (unsigned char c : prefix)
        if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

class Regrouping {
public:
    Regrouping(const platform::data::DataContext& data, std::string_view tableCode)
        : data_(data),
          table_(platform::text::fit(tableCode, 20)),
          prefix_(tableCode.substr(0, 3)),
          lines_(data, PedidosR::file),
          copy_(data, TempMesa::file) {
        copy_.setRuntimeName("DOCUMENTOS\\TEMP-MESA." + prefix_);
    }

    std::vector<common::Words> run() {
        // The order's header and lines held before they are read: the lines
        // are folded in a unit of their own, ahead of the header's, so a
        // record held elsewhere stops the regroup here with nothing written,
        // never lines folded under a header that then cannot follow them.
        const common::OrderHeld order(data_, table_);
        if (!order.held()) return {common::Words(kLinesNotWritten)};  // outside an operation: nothing thrown
        // A line on a kitchen ticket in print keeps apart: the ticket marks
        // it, and only it, once printed.
        const common::LinesInPrint inPrint(data_, common::KitchenSource::Order, table_);
        if (!inPrint.read()) common::stopUnread(inPrint.unreadFile());
        if (!openFiles() || !copyLines() || read_.empty()) return messages_;
        onFile_ = read_;
        std::size_t kept = 0;
        std::vector<bool> merged(read_.size(), false), apart(read_.size(), false);
        for (std::size_t i = 0; i < read_.size(); ++i)
            apart[i] = !inPrint.slotsOf(ConstRecordRef<PedidosR>(read_[i]).key(0)).empty();
        for (std::size_t i = 0; i < read_.size(); ++i) {
            if (merged[i]) continue;
            for (std::size_t j = i + 1; j < read_.size() && !apart[i]; ++j)
                if (!merged[j] && !apart[j] &&
                    equalLines(ConstRecordRef<PedidosR>(read_[i]), ConstRecordRef<PedidosR>(read_[j])) &&
                    fold(read_[i], read_[j]))
                    merged[j] = true;
            ++kept;
        }
        if (kept == read_.size()) return messages_;
        replaceLines(merged);
        return messages_;
    }

private:
    bool openFiles() {
        if (!nameable(prefix_)) {
            platform::log::error("AGRUPARRENGLONES: la mesa \"" + table_ +
                                 "\" no da nombre a su copia, el pedido quedó como estaba");
            messages_.emplace_back(kCopyNotMade);
            return false;
        }
        const bool made = copy_.open(OpenMode::Create).ok() && copy_.close().ok();
        if (!lines_.open(OpenMode::Update).ok()) {
            platform::log::error("AGRUPARRENGLONES: " + std::string(PedidosR::file) + " no abre (estado " +
                                 std::string(lines_.statusCode()) + "), el pedido quedó como estaba");
            messages_.emplace_back(kCopyNotMade);
            return false;
        }
        if (!made || !copy_.open(OpenMode::Update).ok()) {
            platform::log::error("AGRUPARRENGLONES: la copia de la mesa " + std::string(copy_.path().string()) +
                                 " no se pudo hacer (estado " + std::string(copy_.statusCode()) +
                                 "), el pedido quedó como estaba");
            messages_.emplace_back(kCopyNotMade);
            return false;
        }
        return true;
    }

    bool copyLines() {
        common::KeyOrder<PedidosR> order(lines_, table_ + "000", PedidosR::byLineNumber);
        while (const auto* line = order.next()) {
            if (line->text(PedidosR::lineTableCode) != table_) break;
            read_.emplace_back(line->bytes());
            copy_.setRecord(line->bytes().substr(0, TempMesa::length));
            if (!copy_.write().ok()) {
                messages_.emplace_back(kCopyNotMade);
                return false;
            }
        }
        return true;
    }

    // The folded lines removed and the kept ones that changed (summed or
    // numbered again) rewritten, in one unit: a kill or a refusal leaves the
    // order as it was.
    void replaceLines(const std::vector<bool>& merged) {
        platform::data::UnitOfWork unit(data_);
        for (std::size_t i = 0; i < read_.size(); ++i) {
            if (!merged[i]) continue;
            lines_.setRecord(read_[i]);
            if (!lines_.remove().ok()) {
                messages_.emplace_back(kLinesNotDeleted);
                return;
            }
        }
        std::size_t number = 0;
        for (std::size_t i = 0; i < read_.size(); ++i) {
            if (merged[i]) continue;
            std::string& kept = read_[i];
            RecordRef<PedidosR>(std::span<char>(kept.data(), kept.size()))
                .setCode(PedidosR::lineNumber, threeDigits(++number));
            if (kept == onFile_[i]) continue;
            lines_.setRecord(kept);
            if (!lines_.rewrite().ok()) {
                common::stopIfTableLostNow(data_);
                messages_.emplace_back(kLinesNotWritten);
                return;
            }
        }
        // Unsure or refused: the station tells the cashier.
        (void)common::commitUnit(unit, "agrupar renglones de la mesa " + table_,
                                 {"Renglones de la mesa " + table_, "agrupados"});
    }

    const platform::data::DataContext& data_;
    const std::string table_;
    const std::string prefix_;
    IndexedFile lines_;
    IndexedFile copy_;
    std::vector<std::string> read_;    // the table's lines, folded as they are worked out
    std::vector<std::string> onFile_;  // as read
    std::vector<common::Words> messages_;
};

}  // namespace

std::vector<common::Words> regroupLines(const platform::data::DataContext& data, std::string_view tableCode) {
    return Regrouping(data, tableCode).run();
}

}  // namespace forms::order
