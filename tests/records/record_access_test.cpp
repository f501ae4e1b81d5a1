// Typed access to record bytes: texts, codes, dates, digits and numbers,
// over owning buffers and over bytes held elsewhere (a shared item).
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/log/log.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/historico_r.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"
#include "tests/support/case_name.h"
#include "tests/support/decimals.h"

namespace {

using platform::values::Decimal;
using records::Cajas;
using records::Empresas;
using records::Record;
using records::Tasasiva;
using records::Usuarios;

using ostrel::testing::d;

// Every byte outside [offset, offset + length) is still a blank.
void expectOnlyFieldTouched(std::string_view bytes, int offset, int length) {
    // The record must have been blank before the field was written. The field's own bytes are not
    // looked at, so callers check the value separately.
    for (int i = 0; i < static_cast<int>(bytes.size()); ++i)
        if (i < offset || i >= offset + length) {
            // ASSERT leaves only this helper at the first changed byte; the calling test runs on.
            ASSERT_EQ(bytes[i], ' ') << "byte " << i << " changed";
        }
}

TEST(RecordText, NewRecordIsBlankAndTextsAreCutOrPadded) {
    Record<Usuarios> user;
    EXPECT_EQ(user.bytes(), std::string(643, ' '));

    // Thirteen bytes, since Í and É take two each. The shorter name that follows must blank out
    // what this one leaves beyond its third byte.
    user.setText(Usuarios::userName, "MARÍA PÉREZ");  // UTF-8 here; the bytes are stored as given
    user.setText(Usuarios::userName, "ANA");
    EXPECT_EQ(user.text(Usuarios::userName), "ANA" + std::string(27, ' '));
    expectOnlyFieldTouched(user.bytes(), 13, 30);

    const std::string longName(40, 'X');
    // Ten characters too many: the text is cut at the right, and byte 43, just past the field,
    // must stay blank.
    user.setText(Usuarios::userName, longName);
    EXPECT_EQ(user.text(Usuarios::userName), std::string(30, 'X'));
    expectOnlyFieldTouched(user.bytes(), 13, 30);

    user.setText(Usuarios::barredAreas, "");
    EXPECT_EQ(user.text(Usuarios::barredAreas), "      ");
}

TEST(RecordText, KeysAndCodesAreBlankPaddedBytes) {
    Record<Cajas> desk;
    // Key 0 covers the desk code, so writing through the key and reading through the field meet on
    // the same bytes; key() without an index gives that first key.
    desk.setKey(0, "01");
    EXPECT_EQ(desk.code(Cajas::deskCode), "01");
    EXPECT_EQ(desk.key(), "01");
    EXPECT_EQ(desk.number(Cajas::deskCode), d("1"));

    // A waiter code moved from a longer number keeps its last three digits.
    desk.move(Cajas::deskWaiter, d("12345"));
    EXPECT_EQ(desk.code(Cajas::deskWaiter), "345");

    Record<Usuarios> user;
    user.setKey(0, "1234");
    EXPECT_EQ(user.text(Usuarios::accessCode), "1234        ");
    // This layout has a single key, index 0, and an index past the last throws instead of
    // returning an empty view.
    EXPECT_THROW(user.key(1), std::out_of_range);
}

// One stored byte and the switch value expected from its low half.
struct SwitchCase {
    char byte;
    int expected;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << "byte " << (c.byte == ' ' ? std::string("blank") : std::string(1, c.byte));
}

class SwitchDigit : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchDigit, ReadByItsLowHalf) {
    const SwitchCase& c = GetParam();
    Record<Empresas> company;
    // Written raw, because setDigit could only produce plain digits and never the letters among
    // the cases.
    company.mutableBytes()[575] = c.byte;
    EXPECT_EQ(company.digit(Empresas::kitchenPrinting), c.expected) << '"' << c.byte << '"';
}

// 'Q' is 0x51 and gives 1. The low half of 'J', 0x4A, is 10, which is no decimal digit, and it has
// to read 0.
INSTANTIATE_TEST_SUITE_P(RecordDigits, SwitchDigit,
                         ::testing::Values(SwitchCase{'1', 1}, SwitchCase{'A', 1}, SwitchCase{'0', 0},
                                           SwitchCase{' ', 0}, SwitchCase{'Q', 1}, SwitchCase{'J', 0}),
                         ostrel::testing::CaseNamer());

TEST(RecordDigits, ASwitchIsWrittenAsItsDigit) {
    Record<Empresas> company;
    company.setDigit(Empresas::stockControl, 1);
    // Whatever zone a switch was read with, it is written back as a plain digit character, not as
    // the binary value 1.
    EXPECT_EQ(company.bytes()[1266], '1');
}

TEST(RecordNumbers, FieldsReadMoveAndStoreAtTheirOwnWidth) {
    std::string image(537, ' ');
    image.replace(1, 8, "20250101");
    image.replace(9, 8, "20251231");
    // Rates are five digits with two decimals: 01600 is 16.00. The third rate is left blank on
    // purpose.
    image.replace(17, 5, "01600");
    image.replace(22, 5, "00800");
    const Record<Tasasiva> period(image);
    EXPECT_EQ(period.number(Tasasiva::rate1), d("16.00"));
    EXPECT_EQ(period.number(Tasasiva::rate2), d("8"));
    EXPECT_EQ(period.number(Tasasiva::rate3), d("0"));  // blanks read zero
    EXPECT_EQ(period.date(Tasasiva::validTo), "20251231");
    // A date written year, month, day can be compared as a plain number: 20250101 comes before
    // 20250615.
    EXPECT_LE(period.number(Tasasiva::validFrom), d("20250615"));

    Record<Empresas> company;
    // move cuts the third decimal instead of rounding it, so -1.005 ends as 100 hundredths with a
    // minus and not as 101.
    company.move(Empresas::equivalentAdjustment, d("-1.005"));
    EXPECT_EQ(company.bytesOf(Empresas::equivalentAdjustment), "0010P");  // -1.00: the minus zone on the last digit
    expectOnlyFieldTouched(company.bytes(), 1415, 5);

    // Has to exist before the refused store, so that the message naming the field is caught.
    platform::log::Capture log;
    company.move(Empresas::referenceValue, d("36.50"));
    EXPECT_FALSE(company.store(Empresas::referenceValue, d("1000000000.00")));  // 10 integer digits into 9
    EXPECT_EQ(company.number(Empresas::referenceValue), d("36.50"));
    EXPECT_TRUE(log.contains("referenceValue")) << log.text();
}

TEST(RecordViews, AViewWritesThroughToTheBytesItLooksAt) {
    std::string sharedItem(1209, ' ');
    // Holds no bytes of its own: the string must outlive the view and must not be resized while
    // the view is in use.
    records::RecordRef<Cajas> desk(sharedItem);
    desk.setCode(Cajas::deskCode, "07");
    desk.setText(Cajas::drawerPort, "LPT1");
    EXPECT_EQ(sharedItem.substr(1, 2), "07");
    EXPECT_EQ(sharedItem.substr(139, 4), "LPT1");

    const records::ConstRecordRef<Cajas> reader(sharedItem);
    EXPECT_EQ(reader.text(Cajas::drawerPort), "LPT1");

    // One byte short of the layout's 1209. The braces below are needed, because with round
    // brackets the statement would declare a new variable called wrong instead of building from
    // this one.
    std::string wrong(1208, ' ');
    EXPECT_THROW(records::RecordRef<Cajas>{wrong}, std::invalid_argument);
    EXPECT_THROW(Record<Cajas>{wrong}, std::invalid_argument);
}

TEST(RecordViews, FilesSharingALayoutTakeItsFields) {
    Record<records::HistoricoR> line;
    line.setText(records::FacturasR::status, "A");
    // The 13-byte key follows the status byte, which is why the first 14 bytes show both.
    line.setKey(0, "0100000012001");
    EXPECT_EQ(line.bytes().size(), 1258u);
    EXPECT_EQ(line.bytes().substr(0, 14), "A0100000012001");
}

}  // namespace
