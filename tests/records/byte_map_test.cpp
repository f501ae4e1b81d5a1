// Every layout declares each of its bytes once, as a field or a named filler,
// and its keys lie on whole listed fields; the byte maps drawn in the header
// comments agree with the declarations they describe.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "records/conteodinero.h"
#include "records/files.h"
#include "records/items/payment.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/payment_row.h"
#include "tests/support/case_name.h"

namespace {

using records::FieldInfo;
using records::KeyInfo;

// One shape for stored files and item records, so one test serves both. Every member but length is
// a view: copying Facts copies no tables, and the declarations behind it must outlive it.
struct Facts {
    std::string_view name;
    int length;
    std::span<const FieldInfo> fields;
    std::span<const FieldInfo> fillers;
    std::span<const KeyInfo> keys;
};

template <class L>
Facts itemFacts() {
    // Items list no keys, so the key loop of the test does nothing for them.
    return {L::file, L::length, L::fields, records::fillersOf<L>, {}};
}

std::vector<Facts> allLayouts() {
    std::vector<Facts> all;
    for (const auto& f : records::allFiles()) all.push_back({f.name, f.length, f.fields, f.fillers, f.keys});
    namespace items = records::items;
    for (const Facts& item :
         {itemFacts<items::DocumentoACancelar>(), itemFacts<items::TiempoSistema>(), itemFacts<items::TamanoCampo>(),
          itemFacts<items::ConfiguracionLocal>(), itemFacts<items::MontoVueltoLec>(), itemFacts<records::PaymentRow>(),
          itemFacts<records::CountRow>()})
        all.push_back(item);
    return all;
}

void PrintTo(const Facts& layout, std::ostream* os) { *os << layout.name; }

class LayoutBytes : public ::testing::TestWithParam<Facts> {};

TEST_P(LayoutBytes, EveryByteIsDeclaredOnceAndEveryKeyLiesOnListedFields) {
    const Facts& layout = GetParam();
    std::vector<int> declared(static_cast<std::size_t>(layout.length), 0);
    std::map<int, int> fieldEnds;  // offset -> end of each listed field
    // An ASSERT inside a lambda leaves only the lambda. A field out of range is reported and not
    // counted, which keeps the index inside declared, and the test goes on to the next field.
    auto declare = [&](const FieldInfo& f) {
        ASSERT_TRUE(f.offset >= 0 && f.length > 0 && f.offset + f.length <= layout.length) << f.name;
        for (int i = f.offset; i < f.offset + f.length; ++i) ++declared[static_cast<std::size_t>(i)];
    };
    for (const FieldInfo& f : layout.fields) {
        declare(f);
        fieldEnds[f.offset] = f.offset + f.length;
    }
    for (const FieldInfo& f : layout.fillers) declare(f);
    // 0 means a gap, 2 or more an overlap. ASSERT stops at the first bad byte, so one missing
    // field does not report each of its bytes.
    for (int i = 0; i < layout.length; ++i) ASSERT_EQ(declared[static_cast<std::size_t>(i)], 1) << "byte " << i;
    for (const KeyInfo& k : layout.keys) {
        // Walks from one field's end to the next field's start. A key at 20 of length 30 over
        // fields 20-29 and 30-49 moves from 20 to 30 to 50 and matches. A key that starts or ends
        // inside a field, or crosses a filler, which is not in fieldEnds, stops elsewhere and
        // fails.
        int at = k.offset;
        while (at < k.offset + k.length && fieldEnds.contains(at)) at = fieldEnds[at];
        EXPECT_EQ(at, k.offset + k.length) << "key at " << k.offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutBytes, ::testing::ValuesIn(allLayouts()), ostrel::testing::CaseNamer());

// The byte map of a header: each row "OFFSET SIZE DESCRIPTION" names a field
// or filler of the layout named by the comment above it ("// MESAS: ..."),
// and "Records of N bytes" gives its length.
TEST(ByteMaps, EveryRowDrawnInAHeaderIsAFieldOrFillerOfItsLayout) {
    // Not changed after the loop below, so the layout pointers taken into it stay valid.
    std::map<std::string, Facts, std::less<>> byName;
    for (const Facts& layout : allLayouts()) byName.emplace(std::string(layout.name), layout);

    const std::regex named(R"(^// ([A-Z][A-Z0-9-]*): )");
    const std::regex row(R"(^//\s+(\d+)\s+(\d+)\s+\S)");
    const std::regex recordsOf(R"(Records of (\d+) bytes)");
    int tables = 0;
    const std::filesystem::path source = OSTREL_SOURCE_DIR;
    // directory_iterator does not go into subfolders, so items is listed on its own.
    for (const auto& folder : {source / "records", source / "records" / "items"}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() != ".h") continue;
            std::ifstream in(file.path());
            const Facts* layout = nullptr;
            bool inTable = false;
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string where = file.path().filename().string() + ":" + std::to_string(number);
                std::smatch m;
                if (std::regex_search(line, m, named)) {
                    auto found = byName.find(m[1].str());
                    // An unknown name clears the layout, so a byte map under it fails instead of
                    // being checked against the layout before it.
                    layout = found == byName.end() ? nullptr : &found->second;
                }
                if (line.starts_with("//") && line.find("OFFSET") != std::string::npos &&
                    line.find("SIZE") != std::string::npos) {
                    ASSERT_NE(layout, nullptr) << where << ": a byte map for no known layout";
                    inTable = true;
                    ++tables;
                    continue;
                }
                if (layout && std::regex_search(line, m, recordsOf)) {
                    EXPECT_EQ(std::stoi(m[1].str()), layout->length) << where;
                }
                if (!inTable) continue;
                const auto firstWord = line.find_first_not_of("/ ");
                // Code, or a comment line with no text, ends the table.
                if (!line.starts_with("//") || firstWord == std::string::npos) {
                    inTable = false;
                    continue;
                }
                if (!std::isdigit(static_cast<unsigned char>(line[firstWord]))) continue;  // a description's next line
                ASSERT_TRUE(std::regex_search(line, m, row)) << where << ": a row not read as OFFSET SIZE";
                const int offset = std::stoi(m[1].str());
                const int size = std::stoi(m[2].str());
                bool declared = false;
                // Offset and size must both match one entry, with offsets counted from 0 as in the
                // declarations; a row that joins two neighbouring fields fails.
                for (const auto& list : {layout->fields, layout->fillers}) {
                    for (const FieldInfo& f : list) declared = declared || (f.offset == offset && f.length == size);
                }
                EXPECT_TRUE(declared) << where << ": no field or filler of " << layout->name << " at " << offset
                                      << " with " << size << " bytes";
            }
        }
    }
    // Without this floor the test would pass with nothing checked, for example if the heading
    // words changed and no table was recognised.
    EXPECT_GE(tables, 35) << "the header byte maps were not found";
}

}  // namespace
