// The data layer opens files by name from its own catalogue; the record
// layouts declare the same lengths and keys. They must never drift apart.
#include <gtest/gtest.h>

#include "platform/data/catalogue.h"
#include "records/files.h"

TEST(CatalogueMatch, EveryRecordLayoutAgreesWithTheDataCatalogue) {
    for (const auto& info : records::allFiles()) {
        SCOPED_TRACE(std::string(info.name));
        const auto* entry = platform::data::findDataFile(info.name);
        ASSERT_NE(entry, nullptr) << "the data catalogue lacks this file";
        EXPECT_EQ(entry->layout.recordLength, info.length);
        ASSERT_EQ(entry->layout.keys.size(), info.keys.size());
        for (std::size_t k = 0; k < info.keys.size(); ++k) {
            EXPECT_EQ(entry->layout.keys[k].offset, info.keys[k].offset) << "key " << k;
            EXPECT_EQ(entry->layout.keys[k].length, info.keys[k].length) << "key " << k;
        }
    }
    for (const auto& entry : platform::data::allDataFiles())
        EXPECT_NE(records::findFile(entry.name), nullptr) << entry.name << " has no record layout";
}
