/*
 * Gives the kitchen and void jobs their ticket limits, size check, file names and value formats on
 * top of the shared print core. A job loads the desk's templates and sizes, has the sizes checked
 * for the items of one ticket, and then renders all copies into one list of lines. The functions
 * keep no state between calls, so what one step yields has to be handed to the next by the job.
 */
#include "forms/common/kitchen/kitchen_print.h"

#include <algorithm>
#include <cctype>

#include "forms/common/printing/print_copy.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/common/printing/print_templates.h"
#include "platform/text/fit.h"
#include "platform/values/date.h"
#include "platform/values/field.h"

namespace forms::common {
namespace {

using platform::values::Decimal;
using records::Cajas;

// In the order header, item, footer. Loading and the size check both read these limits, so a
// template zone and the count allowed for it cannot drift apart.
constexpr TemplateLimits kKitchenLimits{15, 2, 20};
constexpr std::string_view kFixedFirm = "EL PATIO GRUMO, C.A.";

// Keeps the last two digits: 7 gives "07" and 112 gives "12".
std::string twoDigits(int n) {
    std::string s = std::to_string(n % 100);
    return s.size() < 2 ? "0" + s : s;
}

// Amounts whose digits are all zero print as zero, whatever their sign.
Decimal unsignedZero(Decimal value) { return platform::values::isZero(value) ? Decimal{0, value.scale} : value; }

}  // namespace

TemplateLoad loadKitchenTemplates(const platform::data::StationPaths& paths, std::string_view deskCode) {
    return loadTemplates(paths, "COM" + std::string(deskCode), kKitchenLimits);
}

KitchenSizes kitchenSizes(const records::ConstRecordRef<Cajas>& desk) {
    return {deskCount(desk, Cajas::kitchenTicketSize1), deskCount(desk, Cajas::kitchenTicketSize2),
            deskCount(desk, Cajas::kitchenTicketSize3), desk.digit(Cajas::kitchenTicketDigit)};
}

int kitchenItemsPerTicket(int linesPerItem) {
    // One line per item gives 50 items and two give 25. Counts of 0 or less take the first branch,
    // which also keeps the division from meeting a zero.
    return linesPerItem <= 1 ? kKitchenItemLines : kKitchenItemLines / linesPerItem;
}

std::string_view kitchenSizeRefusal(const KitchenSizes& sizes, int items) {
    const PageSizes page{sizes.headerLines, items, sizes.linesPerItem, sizes.footerLines};
    // These values are matched by position: header and footer come before the item limit here,
    // while the page above has the footer last.
    const PageCapacity capacity{kKitchenLimits.header, kKitchenLimits.footer, kKitchenLimits.item,
                                kitchenItemsPerTicket(sizes.linesPerItem), kKitchenItemLines};
    // Sizes are tested before copies, so a desk with both wrong gets the size message.
    if (!sizesFit(page, capacity)) return kKitchenSizeInvalid;
    if (sizes.copies == 0) return kKitchenNoCopies;
    return {};
}

std::vector<std::string> kitchenTicketLines(const KitchenRender& render, const KitchenSizes& sizes, int items) {
    // The page is assembled once and each copy is appended to the same list, so two copies of a
    // 30-line page would follow one another in one ticket. With 0 copies the list is empty.
    const Page page = assemblePage(render.templates, {sizes.headerLines, items, sizes.linesPerItem, sizes.footerLines});
    const RenderContext context{render.values, render.codes, render.headings, kKitchenRender};
    std::vector<std::string> lines;
    for (int copy = 1; copy <= sizes.copies; ++copy) writeCopy(page, context, {}, lines, render.headerBanner);
    return lines;
}

PrinterHeadings printerHeadings(const records::ConstRecordRef<records::Impresoras>& printer) {
    PrinterHeadings headings;
    for (int n = 1; n <= records::Impresoras::headings; ++n)
        headings[static_cast<std::size_t>(n - 1)] = std::string(printer.text(records::Impresoras::heading(n)));
    return headings;
}

// The remainder of a negative number is negative in C++, hence the added 12 and second remainder:
// 13 gives 1, 12 gives 12, and 0 goes from -1 to 11 and so to 12.
int kitchenCounterFor(int printerCode) { return ((printerCode - 1) % 12 + 12) % 12 + 1; }

std::optional<std::string> kitchenTicketName(std::string_view deskCode, int printerCode, std::string_view number) {
    // The desk code becomes part of a path, so separators, dots and blanks must not get in. The
    // cast is needed because isalnum is undefined for negative char values.
    if (deskCode.size() != 2 ||
        !std::all_of(deskCode.begin(), deskCode.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return "COMANDAS\\" + std::string(deskCode) + "-" +  // not a document reference
           twoDigits(printerCode) + "-" + std::string(number) + ".TXT";
}

std::string voidTicketName(int printerCode, std::string_view number) {
    return "COMANDAS\\" + twoDigits(printerCode) + "-" + std::string(number) + ".TXT";
}

// The zero test comes after the cut to the low digits, since a negative amount may have nothing
// but zeros left there and would otherwise print a minus sign.
std::string kitchenAmount(Decimal value) { return edited(unsignedZero(lowElevenDigits(value)), kAmountPattern); }

std::string kitchenLongAmount(Decimal value) {
    return edited(unsignedZero(platform::values::rescale(value, 2)), "ZZ,ZZZ,ZZZ,ZZ9.99-");
}

// Without decimals 0.75 is cut to 0 and prints as blanks of the pattern's width, so the column
// keeps its place; with decimals it prints as 0.75.
std::string kitchenQuantity(Decimal quantity, bool withDecimals) {
    if (withDecimals) return edited(unsignedZero(platform::values::truncate(quantity, 2)), kQuantity2Pattern);
    const Decimal whole = platform::values::truncate(quantity, 0);
    if (platform::values::isZero(whole)) return std::string(kWholePattern.size(), ' ');
    return edited(whole, kWholePattern);
}

Decimal extendedAmount(Decimal unitPrice, Decimal quantity) {
    // The price loses its sign, so the quantity alone decides it: -2 at 3.50 gives -7.00. The
    // product is cut, not rounded: 1.25 times 0.333 is 0.41625 and gives 0.41.
    return platform::values::truncate(platform::values::abs(unitPrice) * quantity, 2);
}

std::string ticketDate(std::string_view yyyymmdd) {
    return platform::values::dateToDisplay(yyyymmdd, platform::values::DateParts::AsStored);
}

std::string ticketTime(std::string_view hhmmss) { return printedTime(hhmmss); }

bool isFixedFirm(std::string_view companyName) {
    // A longer name that merely starts with the firm's does not match. The prefix test runs first
    // and guarantees that substr starts within the name.
    return companyName.starts_with(kFixedFirm) && platform::text::isBlank(companyName.substr(kFixedFirm.size()));
}

}  // namespace forms::common
