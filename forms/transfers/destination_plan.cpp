/*
 * Builds the data for a floor plan without touching any control. planTables first walks the tables
 * file in key order to collect the tables of one area, then looks up each one's order and document
 * to settle its colour and whether it can be clicked. planCaption breaks the name into lines for
 * the button.
 */
#include "forms/transfers/destination_plan.h"

#include <array>

#include "forms/common/tables/pending_document.h"
#include "forms/common/record_access.h"
#include "platform/values/field.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/pedidos_t.h"

namespace forms::transfers {

namespace {

constexpr std::size_t kNameWidth = 30;
constexpr std::size_t kWordWidth = 20;
constexpr std::size_t kWords = 5;
constexpr std::size_t kCaptionWidth = 50;

}  // namespace

// "MESA 1" padded with blanks gives "MESA", "1" and three empty words, hence "MESA", CR LF, "1".
// "BAR  2" with two blanks gives "BAR", "", "2": the empty word suppresses both breaks and the
// caption is "BAR2".
std::string planCaption(std::string_view name) {
    const std::string_view text = name.substr(0, std::min(name.size(), kNameWidth));
    std::array<std::string_view, kWords> words{};
    std::size_t taken = 0;
    for (std::size_t at = 0; taken < kWords && (taken == 0 || at < kNameWidth);) {
        const std::size_t blank = text.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? std::max(at, text.size()) : blank;
        // A name shorter than 30 characters can leave `at` past its end, where substr would throw;
        // such words stay empty. A word over 20 characters loses its tail, since the next one
        // starts after the blank.
        words[taken++] = at < text.size() ? text.substr(at, std::min(end - at, kWordWidth)) : std::string_view{};
        at = end + 1;
    }
    std::string caption;
    for (std::size_t k = 0; k < kWords; ++k) {
        caption += words[k];
        const bool next = k + 1 < kWords && !words[k + 1].empty();
        if (!words[k].empty() && next && words[k].size() < kWordWidth) caption += "\r\n";
    }
    return caption.substr(0, std::min(caption.size(), kCaptionWidth));
}

std::vector<PlanTable> planTables(const platform::data::DataContext& data, std::string_view areaCode,
                                  bool settleTablesBarred) {
    using records::Mesas;
    std::vector<PlanTable> shown;
    common::OpenFile tables(data, Mesas::file);
    common::OpenFile orders(data, records::PedidosT::file);
    common::OpenFile documents(data, records::FacturasT::file);
    // A missing file holds no orders or documents; one that cannot be opened
    // ended the operation at its open, and paints no table free.
    std::vector<std::pair<std::string, std::string>> found;  // code, name
    {
        common::KeyOrder<Mesas> order(tables.file(), std::string(20, '0'));
        // Only tables that pass the filters count towards the limit, so skipped records never use
        // up a button.
        while (found.size() < static_cast<std::size_t>(kPlanButtons)) {
            const auto* table = order.next();
            if (!table) break;
            const std::string_view code = table->text(Mesas::tableCode);
            // Only the first character of the area code is compared.
            if (table->text(Mesas::areaCode) != areaCode.substr(0, 1)) continue;
            if (code[Mesas::seatMarkOffset - 1] == Mesas::seatMark) continue;
            if (table->digit(Mesas::status) == 1) continue;
            found.emplace_back(code, table->text(Mesas::tableName));
        }
    }
    for (const auto& [code, name] : found) {
        PlanTable t{code, name, planCaption(name), plan_colour::kYellow, true};
        if (!common::findByKey<records::PedidosT>(orders.file(), code)) t.colour = plan_colour::kSilver;
        // Tested last so that red wins over silver or yellow: a table with both an order and an
        // unpaid document shows red. Only this case can disable a button.
        if (common::pendingDocument(documents.file(), code)) {
            t.colour = plan_colour::kRed;
            t.enabled = !settleTablesBarred;
        }
        shown.push_back(std::move(t));
    }
    return shown;
}

}  // namespace forms::transfers
