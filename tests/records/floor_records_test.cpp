// Tables, areas, waiters, table locks and the login log, read from record
// images laid out byte by byte as the back office writes them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text/fit.h"
#include "records/ambientes.h"
#include "records/bloqueo.h"
#include "records/login.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/record.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using platform::text::fit;

using platform::values::Decimal;
using records::Ambientes;
using records::Bloqueo;
using records::ConstRecordRef;
using records::FieldInfo;
using records::Login;
using records::Mesas;
using records::Mesoneros;
using records::Record;

using ostrel::testing::d;

// An image whose unused bytes hold '#', so a field placed over them shows it.
std::string markedImage(int length) { return std::string(static_cast<std::size_t>(length), '#'); }

// Goes through the layout's own field list and fails on a field whose bytes still hold a marker.
// It therefore needs an image with a value written over the full width of each listed field: a
// field the image forgets fails just like one declared at a wrong offset, and a value may not
// itself contain '#'.
template <class L>
void expectNoFieldOnUnusedBytes(const Record<L>& record) {
    for (const FieldInfo& f : L::fields)
        EXPECT_EQ(record.bytesOf(f).find('#'), std::string_view::npos) << L::file << " field " << f.name;
}

TEST(TableRecord, EveryFieldReadsItsOwnBytes) {
    std::string image = markedImage(Mesas::length);
    // Replaces exactly as many bytes as the text has, so the image keeps its length and later
    // offsets stay true. Texts go through fit first, since an unpadded "0012" would leave 16
    // markers inside the 20-byte code.
    auto at = [&](int offset, std::string_view text) { image.replace(offset, text.size(), text); };
    at(0, " ");
    at(1, fit("0012", 20));
    at(21, fit("TERRAZA 12", 30));
    at(51, "2");
    at(52, "1");      // service charged
    at(53, "0");      // desk waiter on a free table
    at(54, "1");      // take-away
    // A switch is read by the low half of its byte: 'A' is 0x41, which gives 1.
    at(55, "A");      // "A" reads 1
    // Percentages are five digits with the last two as decimals and no point stored, so 01250 is
    // 12.50.
    at(57, "01250");  // 12.50 %
    at(62, "1");
    at(63, "01000");  // surcharge 10.00 %
    at(68, "00500");  // discount 5.00 %
    at(74, "1");      // green table
    at(75, "0");
    at(76, "003");
    at(79, "2");
    at(80, "4");
    at(81, "0");
    at(82, "1");
    at(83, "20250310");
    at(91, "23300000");
    at(99, "1");
    at(100, "005");
    const Record<Mesas> table(image);

    expectNoFieldOnUnusedBytes(table);
    // The blank written at byte 0 is 0x20, whose low half is 0.
    EXPECT_EQ(table.digit(Mesas::status), 0);
    EXPECT_EQ(table.key(0), fit("0012", 20));
    EXPECT_EQ(table.key(1), fit("TERRAZA 12", 30));
    EXPECT_EQ(table.text(Mesas::areaCode), "2");
    EXPECT_EQ(table.digit(Mesas::serviceSwitch), 1);
    EXPECT_EQ(table.digit(Mesas::waiterChoiceSwitch), 0);
    EXPECT_EQ(table.digit(Mesas::takeAwaySwitch), 1);
    EXPECT_EQ(table.digit(Mesas::taxSwitch), 1);
    EXPECT_EQ(table.number(Mesas::servicePercentage), d("12.50"));
    EXPECT_EQ(table.digit(Mesas::kitchenTicketSwitch), 1);
    EXPECT_EQ(table.number(Mesas::surchargePercentage), d("10"));
    EXPECT_EQ(table.number(Mesas::discountPercentage), d("5"));
    EXPECT_EQ(table.digit(Mesas::greenTableSwitch), 1);
    EXPECT_EQ(table.digit(Mesas::noSettleQuestion), 0);
    // code() returns the stored characters with their leading zeros, while number() would turn the
    // same bytes into 3.
    EXPECT_EQ(table.code(Mesas::firstKitchenPrinter), "003");
    EXPECT_EQ(table.number(Mesas::documentCopies), d("2"));
    EXPECT_EQ(table.number(Mesas::tableType), d("4"));
    EXPECT_EQ(table.digit(Mesas::noPrintSwitch), 0);
    EXPECT_EQ(table.digit(Mesas::noChargeSwitch), 1);
    EXPECT_EQ(table.date(Mesas::blockUntilDate), "20250310");
    EXPECT_EQ(table.text(Mesas::blockUntilTime), "23300000");
    EXPECT_EQ(table.digit(Mesas::blockFlag), 1);
    EXPECT_EQ(table.code(Mesas::secondKitchenPrinter), "005");
}

TEST(TableRecord, UnblockingRewritesOnlyTheFlag) {
    std::string image = markedImage(Mesas::length);
    image.replace(1, 20, fit("0012", 20));
    // Date, time and flag are 8 + 8 + 1 = 17 bytes, the same as the length replaced, which puts
    // the flag at 83 + 16 = 99.
    image.replace(83, 17,
                  "20250310"
                  "23300000"
                  "1");
    Record<Mesas> table(image);
    // Without a flag that starts at 1, clearing it below would prove nothing.
    ASSERT_EQ(table.digit(Mesas::blockFlag), 1);

    table.setDigit(Mesas::blockFlag, 0);
    // The record works on its own copy of the bytes, so the image still holds the state before the
    // change and can serve as the expected result once byte 99 is edited.
    std::string expected = image;
    expected[99] = '0';
    EXPECT_EQ(table.bytes(), expected);  // block-until date and time and every unused byte kept
}

TEST(TableRecord, SeatSubTableCodeCarriesMarkAndDigitInsideTheCode) {
    Record<Mesas> seat;
    // The code starts at byte 1, so 0012 takes bytes 1 to 4, the mark lands on 5 and the digit on
    // 6. The fixed offsets suit four-character codes only: "12S3" would put its mark on byte 3.
    seat.setText(Mesas::tableCode, "0012S3");
    EXPECT_EQ(seat.bytes()[Mesas::seatMarkOffset], Mesas::seatMark);
    EXPECT_EQ(seat.bytes()[Mesas::seatDigitOffset], '3');
    // The mark sits right after the longest code that can be split.
    EXPECT_EQ(Mesas::seatMarkOffset, Mesas::tableCode.offset + Mesas::maxSplitCodeLength);
}

// Two raw bytes of an area record and the digits they must read as.
struct AreaCase {
    char status;
    char authorization;
    int deactivated;
    int restricted;
};

// gtest finds PrintTo through the parameter's namespace, so it has to stay beside the type. A
// blank is spelled out because it could not be seen in a failure message.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << "status " << (c.status == ' ' ? std::string("blank") : std::string(1, c.status)) << " authorization "
        << (c.authorization == ' ' ? std::string("blank") : std::string(1, c.authorization));
}

class AreaRecordStatus : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaRecordStatus, FieldsAndStatus) {
    const AreaCase& c = GetParam();
    std::string image = markedImage(Ambientes::length);
    image[0] = c.status;
    image[1] = 'T';
    image.replace(2, 30, fit("TERRAZA", 30));
    // The name ends at byte 31, so byte 32 keeps its marker and catches a name one byte too long
    // or a switch one byte too early.
    image[33] = c.authorization;
    const Record<Ambientes> area(image);
    expectNoFieldOnUnusedBytes(area);
    EXPECT_EQ(area.digit(Ambientes::status), c.deactivated) << c.status;
    EXPECT_EQ(area.digit(Ambientes::authorizationSwitch), c.restricted) << c.authorization;
    EXPECT_EQ(area.key(0), "T");
    EXPECT_EQ(area.text(Ambientes::areaName), fit("TERRAZA", 30));
}

// The cases cross blank, digit and letter: a blank must read 0 in either field, and 'A' must read
// 1 just as '1' does.
INSTANTIATE_TEST_SUITE_P(AreaRecord, AreaRecordStatus,
                         ::testing::Values(AreaCase{' ', '1', 0, 1}, AreaCase{'A', '0', 1, 0},
                                           AreaCase{'1', ' ', 1, 0}),
                         ostrel::testing::CaseNamer());

TEST(WaiterRecord, FieldsStatusAndBlankPassword) {
    std::string image = markedImage(Mesoneros::length);
    image[0] = 'A';
    image.replace(1, 3, "007");
    image.replace(4, 30, fit("PEDRO PEREZ", 30));
    // Bytes 34 to 36, between the name and this switch, stay marked.
    image[37] = '1';
    image.replace(38, 12, fit("CLAVE7", 12));
    Record<Mesoneros> waiter(image);
    expectNoFieldOnUnusedBytes(waiter);
    EXPECT_EQ(waiter.digit(Mesoneros::status), 1);  // deactivated, still found by code
    EXPECT_EQ(waiter.key(0), "007");
    // The same three bytes serve as key text "007" and as the number 7; a lookup needs the zeros.
    EXPECT_EQ(waiter.number(Mesoneros::waiterCode), d("7"));
    EXPECT_EQ(waiter.key(1), fit("PEDRO PEREZ", 30));
    EXPECT_EQ(waiter.digit(Mesoneros::kitchenPrintingSwitch), 1);
    EXPECT_EQ(waiter.text(Mesoneros::password), fit("CLAVE7", 12));

    // Setting an empty text blanks the whole field, so nothing of CLAVE7 may be left behind.
    waiter.setText(Mesoneros::password, "");
    EXPECT_EQ(waiter.text(Mesoneros::password).find_first_not_of(' '), std::string_view::npos);
    EXPECT_EQ(fit(Mesoneros::unknownName, 30).size(), static_cast<std::size_t>(Mesoneros::waiterName.length));
}

TEST(LockRecord, KeyIsTheTableCodeAsMesasHoldsIt) {
    Record<Mesas> table;
    table.setText(Mesas::tableCode, "0012S1");
    Record<Bloqueo> lock;
    // text() hands over all 20 bytes, trailing blanks included, which is what makes the two keys
    // equal byte for byte.
    lock.setText(Bloqueo::tableCode, table.text(Mesas::tableCode));
    EXPECT_EQ(lock.key(0), table.key(0));
    // Byte 0 and the 20-byte code come first, so everything from 21 on must still be blank.
    EXPECT_EQ(lock.bytes().substr(21).find_first_not_of(' '), std::string_view::npos);
}

TEST(LoginRecord, KeyJoinsDateTimeAndKind) {
    Record<Login> entry;
    entry.setDate(Login::date, "20250310");
    entry.setText(Login::time, "13450099");
    entry.setText(Login::kind, Login::entryKind);
    entry.setText(Login::userName, "ANA");
    // The key is one run of 8 + 8 + 12 bytes from byte 1 to 28, with the kind padded to its full
    // width; the user name follows at 29 and is no part of it.
    EXPECT_EQ(entry.key(0), "20250310"
                            "13450099"
                            "ENTRADA     ");
    EXPECT_EQ(entry.bytes().substr(29, 30), fit("ANA", 30));

    // Same moment, other kind: another key, so both records fit in the file.
    Record<Login> exit(entry.bytes());
    // Changes the copy only: the record was built from the bytes of the first entry and owns its
    // own.
    exit.setText(Login::kind, Login::exitKind);
    // Skips the 16 bytes of date and time that both keys share.
    EXPECT_EQ(exit.key(0).substr(16), "SALIDA      ");
    EXPECT_NE(exit.key(0), entry.key(0));
    EXPECT_EQ(entry.bytes().substr(59).find_first_not_of(' '), std::string_view::npos);
}

}  // namespace
