// The three template files of a printed document and the page made of them.
//
// loadTemplates reads "DATA\" + "ENCABEZAD" / "RENGLONES" / "PIEPAGINA" + a
// 2-character code + ".TXT" (CARGARFORMATOS): each line becomes a template
// line of 80 characters (a longer one is cut and logged), kept up to the
// job's section limits. A section file that is missing or unreadable stops
// the load and names the file, so the job prints nothing from stale or empty
// sections. A file shorter than its count leaves blank lines.
//
// assemblePage (PREPARARRENGLONES) lays the header, the item pattern repeated
// once per item block, and the footer out as the lines a copy prints. The
// page belongs to the job: nothing carries over from one job to the next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.h"
#include "records/cajas.h"
#include "records/record.h"

namespace forms::common {

inline constexpr int kTemplateWidth = 80;

// How many lines of each file a job keeps.
struct TemplateLimits {
    int header = 20;
    int item = 2;
    int footer = 20;
};

struct Templates {
    std::vector<std::string> header, item, footer;  // lines of 80 characters
};

struct TemplateLoad {
    Templates templates;
    std::string failedFile;  // Windows name of the file that could not be read; empty when loaded
    explicit operator bool() const { return failedFile.empty(); }
};

TemplateLoad loadTemplates(const platform::data::StationPaths& paths, std::string_view code,
                           TemplateLimits limits = {});

// The message of a failed load: "Formato DATA\ENCABEZAD01.TXT no existe o está dañado!" (UTF-8).
std::string templateMessage(const TemplateLoad& load);

// The counts a job asks for, and what its tables hold.
struct PageSizes {
    int headerLines = 0;
    int items = 0;
    int linesPerItem = 0;
    int footerLines = 0;
};
struct PageCapacity {
    int headerLines = 20;
    int footerLines = 20;
    int linesPerItem = 2;
    int items = 99;
    int bodyLines = 200;
};
// A count the desk's record sets for its printed pages (header lines, lines
// per item, footer lines, copies, a kitchen ticket's sizes): the field's whole
// number.
int deskCount(const records::ConstRecordRef<records::Cajas>& desk, const records::UnsignedField<records::Cajas>& field);

// The size rule: header, items and footer 1 to 99, and nothing past the job's tables.
bool sizesFit(const PageSizes& sizes, const PageCapacity& capacity);

struct Page {
    std::vector<std::string> header, body, footer;
    int linesPerItem = 0;
};

// The page of one document; template lines the files did not supply are blank.
Page assemblePage(const Templates& templates, const PageSizes& sizes);

}  // namespace forms::common
