/*
 * Checks stored numeric fields against the sign their definitions declare and returns one text
 * line for each that does not fit. The folder check opens each data file in the catalog, collects
 * its records, closes it and passes each record to the single-record check. That one cuts out
 * every numeric field and tests its bytes. An empty result means nothing misread among the files
 * that could be opened.
 */
#include "tests/support/field_kinds.h"

#include <algorithm>

#include "platform/data/indexed_file.h"

namespace ostrel::testing {

namespace {

bool plainDigit(char c) { return c >= '0' && c <= '9'; }
// The low half must be a digit and the high half 4 or 5: 0x43 is a plus 3, 0x53 a minus 3, while
// 0x4A fails because its low half is 10.
bool signZone(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte & 0x0F) <= 9 && ((byte & 0xF0) == 0x40 || (byte & 0xF0) == 0x50);
}

bool decodes(const records::FieldInfo& field, std::string_view bytes) {
    const auto all = [&](char filler) {
        return std::all_of(bytes.begin(), bytes.end(), [filler](char c) { return c == filler; });
    };
    // Comes first because a field of no bytes also passes here, so the signed case below has a
    // last byte to look at.
    if (all(' ') || all('\0')) return true;
    if (!field.isSigned) return std::all_of(bytes.begin(), bytes.end(), plainDigit);
    return std::all_of(bytes.begin(), bytes.end() - 1, plainDigit) &&
           (signZone(bytes.back()) || plainDigit(bytes.back()));
}

}  // namespace

std::vector<std::string> misreadFields(const records::FileInfo& file, std::string_view record) {
    std::vector<std::string> wrong;
    for (const records::FieldInfo& field : file.fields) {
        if (field.kind != records::FieldKind::Number) continue;
        const auto at = static_cast<std::size_t>(field.offset);
        const auto length = static_cast<std::size_t>(field.length);
        // A field that runs past the end of a short record is passed over, not reported.
        if (at + length > record.size()) continue;
        const std::string_view bytes = record.substr(at, length);
        if (!decodes(field, bytes))
            wrong.push_back(std::string(file.name) + " " + std::string(field.name) + "@" +
                            std::to_string(field.offset) + (field.isSigned ? " signed" : " unsigned") + " '" +
                            std::string(bytes) + "'");
    }
    return wrong;
}

std::vector<std::string> misreadFieldsInFolder(const platform::data::DataContext& data) {
    std::vector<std::string> wrong;
    for (const records::FileInfo& file : records::allFiles()) {
        platform::data::IndexedFile indexed(data, file.name);
        // A file that does not open counts as not present and adds no line; a read that fails
        // after opening does.
        if (!indexed.open(platform::data::OpenMode::ReadOnly).ok()) continue;
        std::vector<std::string> stored;
        if (!indexed.select([](std::string_view) { return true; }, stored).ok())
            wrong.push_back(std::string(file.name) + ": no se pudo leer (" + std::string(indexed.statusCode()) + ")");
        (void)indexed.close();
        for (const std::string& record : stored)
            for (std::string& line : misreadFields(file, record)) wrong.push_back(std::move(line));
    }
    return wrong;
}

}  // namespace ostrel::testing
