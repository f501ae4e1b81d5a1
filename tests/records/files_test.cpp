// The list of data files: every file once, found by name, keys as declared.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "records/files.h"

namespace {

TEST(RecordFiles, EveryFileOnceWithItsLengthAndKeys) {
    std::set<std::string_view> names;
    for (const auto& f : records::allFiles()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_EQ(names.size(), 40u);

    struct Case {
        const char* name;
        int length;
        std::size_t keys;
        int lastKeyOffset;
        int lastKeyLength;
    };
    const Case cases[] = {
        {"MESAS", 575, 2, 21, 30},        {"USUARIOS", 643, 1, 1, 12},     {"CUENTASPORCOBRAR", 1671, 6, 107, 18},
        {"HISTORICO-R", 1258, 5, 85, 28}, {"TEMPORAL-R", 1217, 3, 52, 20}, {"TEMP-MESA", 1197, 3, 52, 20},
        {"CLIENTESCNE", 163, 2, 13, 50},  {"FACTURAS-T", 1688, 7, 96, 8},  {"ESTADO-SISTEMA", 1074, 1, 1, 2},
    };
    for (const auto& c : cases) {
        const auto* f = records::findFile(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->length, c.length) << c.name;
        ASSERT_EQ(f->keys.size(), c.keys) << c.name;
        EXPECT_FALSE(f->keys.front().duplicates) << c.name;
        EXPECT_EQ(f->keys.back().offset, c.lastKeyOffset) << c.name;
        EXPECT_EQ(f->keys.back().length, c.lastKeyLength) << c.name;
    }
    EXPECT_EQ(records::findFile("ESTADO"), nullptr);
    EXPECT_EQ(records::findFile("mesas"), nullptr);
}

}  // namespace
