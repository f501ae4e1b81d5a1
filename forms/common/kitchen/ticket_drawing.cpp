#include "forms/common/kitchen/ticket_drawing.h"

#include <charconv>

#include "forms/common/kitchen/kitchen_in_print.h"
#include "forms/common/printing/print_codes.h"
#include "platform/text/fit.h"

namespace forms::common {
namespace {

// The image's first field: which way it was written.
constexpr std::string_view kDrawingMark = "DIBUJO1";

void appendNumber(std::string& out, int n) { appendImageField(out, std::to_string(n)); }

bool takeDrawingNumber(std::string_view& in, int& n) {
    std::string field;
    if (!takeImageField(in, field) || field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), n);
    return error == std::errc() && end == field.data() + field.size();
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
    appendNumber(out, static_cast<int>(lines.size()));
    for (const std::string& line : lines) appendImageField(out, platform::text::trimRight(line));
}

bool takeTemplateLines(std::string_view& in, std::vector<std::string>& lines) {
    int count = 0;
    if (!takeDrawingNumber(in, count) || count < 0) return false;
    lines.resize(static_cast<std::size_t>(count));
    for (std::string& line : lines) {
        if (!takeImageField(in, line)) return false;
        line = platform::text::fit(line, kTemplateWidth);
    }
    return true;
}

std::string ruleDigits(const KitchenItemRules& r) {
    std::string digits;
    for (bool on : {r.fold, r.commentRule, r.commentQuantity, r.groupQuantity, r.decimals, r.monitor})
        digits += on ? '1' : '0';
    return digits;
}

bool takeRules(std::string_view& in, KitchenItemRules& r) {
    std::string digits;
    if (!takeImageField(in, digits) || digits.size() != 6) return false;
    bool* flags[] = {&r.fold, &r.commentRule, &r.commentQuantity, &r.groupQuantity, &r.decimals, &r.monitor};
    for (std::size_t i = 0; i < digits.size(); ++i) *flags[i] = digits[i] == '1';
    return true;
}

}  // namespace

TicketDrawing ticketDrawing(const ValueTable& values, const KitchenItemRules& rules, const KitchenSizes& sizes,
                            const Templates& templates, const PrinterHeadings& headings) {
    TicketDrawing drawing{{}, rules, sizes, templates, headings};
    for (int n = 1; n <= kFirstItemField; ++n) {
        const std::string entry = values.entry(n);
        const std::string_view text = platform::text::trimRight(entry);
        if (!text.empty()) drawing.header.push_back({n, values.literalAt(n, 0), std::string(text)});
    }
    return drawing;
}

ValueTable drawingValues(const TicketDrawing& drawing) {
    ValueTable values(kKitchenEntries, kKitchenEntryWidth);
    for (const TicketDrawing::Entry& e : drawing.header) {
        if (e.literal) values.setLiteral(e.number, e.text);
        else values.set(e.number, e.text);
    }
    return values;
}

std::string ticketBytes(const TicketDrawing& drawing, const ValueTable& values, int items) {
    const KitchenRender render{drawing.templates, values, kitchenCodes(), drawing.headings, {}};
    std::string bytes;
    for (const std::string& line : kitchenTicketLines(render, drawing.sizes, items)) bytes += line + "\r\n";
    return bytes;
}

std::string drawingImage(const TicketDrawing& drawing) {
    std::string out;
    appendImageField(out, kDrawingMark);
    appendNumber(out, static_cast<int>(drawing.header.size()));
    for (const TicketDrawing::Entry& e : drawing.header) {
        char head[8];
        std::snprintf(head, sizeof head, "%03d%c", e.number % 1000, e.literal ? 'L' : 'V');
        appendImageField(out, head + e.text);
    }
    appendImageField(out, ruleDigits(drawing.rules));
    for (int n :
         {drawing.sizes.headerLines, drawing.sizes.linesPerItem, drawing.sizes.footerLines, drawing.sizes.copies})
        appendNumber(out, n);
    appendLines(out, drawing.templates.header);
    appendLines(out, drawing.templates.item);
    appendLines(out, drawing.templates.footer);
    for (const std::string& heading : drawing.headings) appendImageField(out, heading);
    return out;
}

std::optional<TicketDrawing> drawingFromImage(std::string_view in) {
    TicketDrawing d;
    std::string field;
    int count = 0;
    if (!takeImageField(in, field) || field != kDrawingMark || !takeDrawingNumber(in, count) || count < 0)
        return std::nullopt;
    d.header.resize(static_cast<std::size_t>(count));
    for (TicketDrawing::Entry& e : d.header) {
        if (!takeImageField(in, field) || field.size() < 4) return std::nullopt;
        const auto [end, error] = std::from_chars(field.data(), field.data() + 3, e.number);
        if (error != std::errc() || end != field.data() + 3 || e.number < 1 || e.number > kFirstItemField)
            return std::nullopt;
        e.literal = field[3] == 'L';
        e.text = field.substr(4);
    }
    if (!takeRules(in, d.rules)) return std::nullopt;
    for (int* n : {&d.sizes.headerLines, &d.sizes.linesPerItem, &d.sizes.footerLines, &d.sizes.copies})
        if (!takeDrawingNumber(in, *n)) return std::nullopt;
    if (!takeTemplateLines(in, d.templates.header) || !takeTemplateLines(in, d.templates.item) ||
        !takeTemplateLines(in, d.templates.footer))
        return std::nullopt;
    for (std::string& heading : d.headings)
        if (!takeImageField(in, heading)) return std::nullopt;
    if (!in.empty()) return std::nullopt;
    return d;
}

}  // namespace forms::common
