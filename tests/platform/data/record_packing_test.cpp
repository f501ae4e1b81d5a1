// Records stored packed: every record comes back byte for byte, whatever its
// runs, records stored whole before packing still read, and a stored value
// that unfolds to anything but one whole record is refused.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <random>
#include <string>

#include "platform/data/file_location.h"
#include "platform/data/record_packing.h"
#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

// One round-trip case. The flag is checked both ways, so a record that stops shrinking fails the
// test just as one that unexpectedly starts to.
struct Shape {
    const char* name;
    std::string record;
    bool shorter;  // stored packed, not whole
};

// Pads with blanks up to `length`; a longer head would be cut to it.
std::string spaced(std::string head, std::size_t length) {
    head.resize(length, ' ');
    return head;
}

// Cycles A to Z, and Z is followed by A, so no two neighbouring bytes are equal at any length.
std::string noRuns(std::size_t length) {
    std::string r;
    for (std::size_t i = 0; i < length; ++i) r += static_cast<char>('A' + i % 26);
    return r;
}

TEST(RecordPacking, EveryRecordComesBackAsItWas) {
    const Shape shapes[] = {
        {"a product: mostly blanks", spaced(" 0001 HAMBURGUESA" + std::string(13, '0') + "1", 5134), true},
        {"runs of every length the controls hold",
         std::string(2, 'a') + std::string(3, 'b') + std::string(130, 'c') + std::string(131, 'd') +
             std::string(260, 'e') + "x",
         true},
        {"128 and 129 bytes without a run, then blanks", noRuns(129) + std::string(40, ' '), true},
        {"no runs at all", noRuns(600), false},
        {"every byte value, then zeros",
         [] {
             // The record starts with a zero byte and ends in 300 more, so code that took it for a
             // C string would see it as empty.
             std::string r;
             for (int i = 0; i < 256; ++i) r += static_cast<char>(i);
             return r + std::string(300, '\0');
         }(),
         true},
        {"runs too short to gain", "aabbccddeeffgghh", false},
        {"one byte", "x", false},
    };
    for (const Shape& shape : shapes) {
        std::string packed, back;
        // The result is a view that owns no bytes, so `packed` and the record must both stay alive
        // and unchanged until the unpacking below is done.
        const std::string_view stored = packRecord(shape.record, packed);
        EXPECT_EQ(stored.size() < shape.record.size(), shape.shorter) << shape.name;
        ASSERT_TRUE(unpackRecord(stored, static_cast<int>(shape.record.size()), back)) << shape.name;
        EXPECT_EQ(back, shape.record) << shape.name;
    }
}

TEST(RecordPacking, RecordsOfRandomRunsComeBackAsTheyWere) {
    // The fixed seed repeats the same number sequence on each run, so the `n` printed on a failure
    // leads back to the same record.
    std::mt19937 random(20261215);
    for (int n = 0; n < 2000; ++n) {
        std::string record;
        const std::size_t length = 1 + random() % 700;
        while (record.size() < length) record.append(1 + random() % 8 * (random() % 40), "  0A\x80\xff"[random() % 6]);
        // The last run may overshoot, so the record is cut to the drawn length.
        record.resize(length);
        std::string packed, back;
        ASSERT_TRUE(unpackRecord(packRecord(record, packed), static_cast<int>(length), back)) << n;
        ASSERT_EQ(back, record) << n;
    }
}

TEST(RecordPacking, AValueThatIsNoWholeRecordIsRefused) {
    std::string packed, back;
    const std::string record = spaced("ABC", 100);
    const std::string stored(packRecord(record, packed));
    // The first two cases need a value that is really packed: it unfolds to 100 bytes, and asking
    // for 101 or 99 must fail.
    ASSERT_LT(stored.size(), record.size());
    const struct {
        const char* name;
        std::string value;
        int length;
    } bad[] = {
        {"unfolds short of the length", stored, 101},
        {"unfolds past the length", stored, 99},
        {"longer than a whole record", std::string(101, ' '), 100},
        {"a literal run cut off",
         std::string("\x05"
                     "AB"),
         100},
        {"a repeat without its byte", std::string("\x85"), 100},
        {"nothing", std::string(), 100},
    };
    for (const auto& value : bad) EXPECT_FALSE(unpackRecord(value.value, value.length, back)) << value.name;
}

// The loop variable is unsigned because a negative char would index before `digits`. Byte 0xff
// gives 15 and 15, so "ff".
std::string hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// The length of MESAS record `code` as stored in the folder's database.
int storedLength(const TempWorkdir& dir, const std::string& code) {
    sqlite3* db = nullptr;
    // Stays -1 when the database does not open, the query fails or no row matches.
    int length = -1;
    if (sqlite3_open(sharedDatabasePath(dir.path()).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        // The key is compared as bytes padded to its 20 columns: "001" becomes 303031 followed by
        // seventeen times 20.
        const std::string sql = "SELECT length(data) FROM MESAS WHERE k0=x'" + hex(spaced(code, 20)) + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            length = sqlite3_column_int(q, 0);
        // Finalized before the close, since SQLite will not close a connection that still has a
        // statement; a null statement is accepted.
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return length;
}

TEST(RecordPacking, ATableWrittenWholeBeforePackingReadsTheSameAndIsRewrittenPacked) {
    // `storedLength` opens the SQLite file directly, so the test has no meaning on the server.
    if (onServer()) GTEST_SKIP() << "how the embedded engine stores records";
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    mesas.setRecord("");
    put(mesas, 1, "001");
    put(mesas, 21, "TERRAZA");
    put(mesas, 100, "00000000001250");
    ASSERT_TRUE(mesas.write().ok());
    const std::string record(mesas.record());
    EXPECT_LT(storedLength(dir, "001"), 100);

    // Puts the unpacked bytes in place of the packed ones, behind the open file's back; the length
    // check that follows proves that the row now holds all 575.
    ASSERT_TRUE(rawSql(dir, "MESAS", "UPDATE rec SET data=x'" + hex(record) + "' WHERE id=1"));
    ASSERT_EQ(storedLength(dir, "001"), 575);
    // Clearing the area first means that the name and amount compared below can only have come
    // from the stored row.
    mesas.setRecord("");
    put(mesas, 1, "001");
    ASSERT_TRUE(mesas.read().ok());
    EXPECT_EQ(mesas.record(), record);

    put(mesas, 200, "X");
    ASSERT_TRUE(mesas.rewrite().ok());
    EXPECT_LT(storedLength(dir, "001"), 100);
    // Copied because the area is cleared before the record is read back.
    const std::string changed(mesas.record());
    mesas.setRecord("");
    put(mesas, 1, "001");
    ASSERT_TRUE(mesas.read().ok());
    EXPECT_EQ(mesas.record(), changed);
}

}  // namespace
