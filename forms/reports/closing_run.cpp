/*
 * Compares a report's origin text with the closing's tag, and finds the closed desk by reading a
 * shared registry item before falling back on the station's record.
 */
#include "forms/reports/closing_run.h"

#include "platform/items/registry.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "records/record.h"

namespace forms::reports {

bool closingTag(std::string_view tag) { return tag == platform::text::fit(records::items::kClosingReportTag, 20); }

std::string closedDesk(platform::forms::Context& context) {
    auto& registry = context.service<platform::items::Registry>();
    const std::string desk(registry.bind(records::items::kCajaGlobalExternal).view());
    if (desk != "  " && desk != "00") return desk;
    // Reached only for two blanks or "00"; other contents have already been returned as they
    // stand.
    const auto station = registry.bind(records::items::kReg07Par);
    return std::string(records::ConstRecordRef<records::Cajas>(station.view()).code(records::Cajas::deskCode));
}

}  // namespace forms::reports
