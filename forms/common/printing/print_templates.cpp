#include "forms/common/printing/print_templates.h"

#include <array>

#include "platform/data/line_file.h"
#include "platform/log/log.h"
#include "platform/text/cp1252.h"

namespace forms::common {
namespace {

using platform::data::Status;

// Reads one section file; false when it could not be opened or read.
bool loadSection(const platform::data::StationPaths& paths, const std::string& name, int limit,
                 std::vector<std::string>& lines) {
    platform::data::LineFile file(paths);
    if (file.openRead(name) != Status::Ok) return false;
    std::array<char, kTemplateWidth> area{};
    for (int number = 1;; ++number) {
        const Status read = file.readLine(area);
        if (read == Status::AtEnd) break;
        if (read != Status::Ok) return false;
        if (static_cast<int>(lines.size()) >= limit) break;
        if (file.lastLineLength() > kTemplateWidth)
            platform::log::warning("Formato " + platform::text::cp1252ToUtf8(name) + ": la línea " +
                                   std::to_string(number) + " pasa de 80 caracteres y se corta");
        lines.emplace_back(area.data(), area.size());
    }
    return true;
}

}  // namespace

TemplateLoad loadTemplates(const platform::data::StationPaths& paths, std::string_view code, TemplateLimits limits) {
    TemplateLoad load;
    const struct {
        const char* section;
        int limit;
        std::vector<std::string>* lines;
    } sections[] = {{"ENCABEZAD", limits.header, &load.templates.header},
                    {"RENGLONES", limits.item, &load.templates.item},
                    {"PIEPAGINA", limits.footer, &load.templates.footer}};
    for (const auto& s : sections) {
        const std::string name = "DATA\\" + std::string(s.section) + std::string(code) + ".TXT";
        if (!loadSection(paths, name, s.limit, *s.lines)) {
            load.failedFile = name;
            return load;
        }
    }
    return load;
}

std::string templateMessage(const TemplateLoad& load) {
    return "Formato " + platform::text::cp1252ToUtf8(load.failedFile) + " no existe o está dañado!";
}

bool sizesFit(const PageSizes& sizes, const PageCapacity& capacity) {
    auto within = [](int value, int high) { return value >= 1 && value <= high; };
    return within(sizes.headerLines, std::min(99, capacity.headerLines)) &&
           within(sizes.footerLines, std::min(99, capacity.footerLines)) &&
           within(sizes.items, std::min(99, capacity.items)) && sizes.linesPerItem >= 0 &&
           sizes.linesPerItem <= capacity.linesPerItem && sizes.items * sizes.linesPerItem <= capacity.bodyLines;
}

int deskCount(const records::ConstRecordRef<records::Cajas>& desk,
              const records::UnsignedField<records::Cajas>& field) {
    return static_cast<int>(platform::values::wholePart(desk.number(field)));
}

Page assemblePage(const Templates& templates, const PageSizes& sizes) {
    auto line = [](const std::vector<std::string>& lines, int i) {
        return i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)]
                                                  : std::string(kTemplateWidth, ' ');
    };
    Page page;
    page.linesPerItem = sizes.linesPerItem;
    for (int i = 0; i < sizes.headerLines; ++i) page.header.push_back(line(templates.header, i));
    for (int item = 0; item < sizes.items; ++item)
        for (int j = 0; j < sizes.linesPerItem; ++j) page.body.push_back(line(templates.item, j));
    for (int i = 0; i < sizes.footerLines; ++i) page.footer.push_back(line(templates.footer, i));
    return page;
}

}  // namespace forms::common
