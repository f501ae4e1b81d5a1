// The handshake's rules as tables: which own digit asks, which supervisor
// digit lends the right, who a typed code is (links, deactivated and blank
// codes), the waiter's password comparison and the values frmVr refuses.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "forms/access/exchange_values.h"
#include "forms/access/supervisor_answer.h"
#include "forms/access/waiter_password.h"
#include "forms/common/authorization.h"
#include "tests/forms/authorization/user_records.h"
#include "tests/support/case_name.h"

namespace {

using namespace forms::access;
using namespace forms::common;
using authtest::user;
using records::Usuarios;
using platform::values::Decimal;

// Blanks after the name are ignored, but a leading blank, another case or a part of the name finds
// nothing. MUDAR MESA also begins MUDAR MESA DESC, so matching by prefix could take the digit at
// 138 for the one at 190.
TEST(GuardedOperations, FoundByTheWholeNameOnly) {
    const std::string padded = std::string("MUDAR MESA") + std::string(50, ' ');
    ASSERT_NE(findGuardedOperation(padded), nullptr);
    EXPECT_EQ(findGuardedOperation(padded)->right.offset, 138);
    EXPECT_EQ(findGuardedOperation("MUDAR MESA DESC")->right.offset, 190);
    EXPECT_EQ(findGuardedOperation("INICIALIZAR ARCHIVOS")->right.offset, 122);
    EXPECT_EQ(findGuardedOperation("MUDAR"), nullptr);
    EXPECT_EQ(findGuardedOperation(" MUDAR MESA"), nullptr);
    EXPECT_EQ(findGuardedOperation("mudar mesa"), nullptr);
}

// digit: the byte as stored; asks: the user's own digit asks a supervisor;
// lends: a supervisor's digit grants.
struct DigitCase {
    const char* operation;
    char digit;
    bool asks;
    bool lends;
};

// A blank digit is written as a word because it could not be seen in the printed case.
void PrintTo(const DigitCase& c, std::ostream* os) {
    *os << c.operation << " " << (c.digit == ' ' ? std::string("blank") : std::string(1, c.digit));
}

// The two operations read their digit in opposite ways. For CONTAR DINERO, 0 or blank asks and 1
// or A lends; for MODIFICAR PRECIOS, 1 asks and 0 or blank lends. A 2 neither asks nor lends in
// both, so one answer cannot be had by negating the other.
const DigitCase kDigitCases[] = {
    {"CONTAR DINERO", '0', true, false},      {"CONTAR DINERO", ' ', true, false},
    {"CONTAR DINERO", '1', false, true},      {"CONTAR DINERO", 'A', false, true},
    {"CONTAR DINERO", '2', false, false},     {"MODIFICAR PRECIOS", '1', true, false},
    {"MODIFICAR PRECIOS", '0', false, true},  {"MODIFICAR PRECIOS", ' ', false, true},
    {"MODIFICAR PRECIOS", '2', false, false},
};

class RightDigitPolarity : public ::testing::TestWithParam<DigitCase> {};

TEST_P(RightDigitPolarity, AsksOrLends) {
    const DigitCase& c = GetParam();
    const auto* op = findGuardedOperation(c.operation);
    ASSERT_NE(op, nullptr);
    // The rules take a number, not the stored byte. The rows need a blank to count as 0 and an A
    // as 1.
    const int digit = platform::values::digitOf(c.digit);
    EXPECT_EQ(ownDigitAsks(*op, digit), c.asks);
    EXPECT_EQ(supervisorDigitQualifies(*op, digit), c.lends);
}

INSTANTIATE_TEST_SUITE_P(GuardedOperations, RightDigitPolarity, ::testing::ValuesIn(kDigitCases),
                         ostrel::testing::CaseNamer());

// The two rules part at digit 2: DigitReadsOne does not ask for the password there, DigitNotZero
// does. At 0 neither asks.
TEST(GuardedOperations, WaiterPasswordSwitchByRoad) {
    EXPECT_TRUE(waiterPasswordAsked(1, WaiterPasswordRule::DigitReadsOne));
    EXPECT_FALSE(waiterPasswordAsked(2, WaiterPasswordRule::DigitReadsOne));
    EXPECT_FALSE(waiterPasswordAsked(0, WaiterPasswordRule::DigitReadsOne));
    EXPECT_TRUE(waiterPasswordAsked(2, WaiterPasswordRule::DigitNotZero));
    EXPECT_FALSE(waiterPasswordAsked(0, WaiterPasswordRule::DigitNotZero));
}

// The user file of the supervisor cases.
const std::map<std::string, std::string>& users() {
    // Built at the first call and then shared by the cases, which only read it.
    static const std::map<std::string, std::string> file = [] {
        std::map<std::string, std::string> m;
        // The code lies at offsets 1 to 12 of the record, so the map's key is the code at its full
        // width of twelve. A lookup with the bare four characters of 1111 would find nothing;
        // answerSupervisor has to hand over the padded code.
        auto add = [&m](const std::string& record) { m[record.substr(1, 12)] = record; };
        add(user({.code = "1111",
                  .name = "SUPERVISOR",
                  .digits = {{Usuarios::rightCountMoney, '1'}, {Usuarios::rightMoveTable, '1'}}}));
        add(user({.code = "2222", .name = "CAJERO"}));
        add(user({.code = "3333", .name = "INACTIVO", .status = 'A', .digits = {{Usuarios::rightCountMoney, '1'}}}));
        // This user has no money digit of his own here: a grant for 4444 can come only through the
        // link to 1111.
        add(user({.code = "4444", .name = "ENLAZADO", .link = "1111"}));
        add(user({.code = "5555", .name = "ENLACE ROTO", .link = "9999"}));
        add(user({.code = "6666", .name = "ENLACE A INACTIVO", .link = "3333"}));
        add(user({.code = "7777", .name = "INACTIVO ENLAZADO", .status = 'A', .link = "1111"}));
        // A link given as twelve blanks is not the same as .link left out: 2222 has none given and
        // is identified, while 8888 is expected to be nobody.
        add(user({.code = "8888", .name = "ENLACE EN BLANCO", .link = "            "}));
        // A record with a blank code that does hold the right. Without it, the blank code and the
        // blank link would fail merely because nothing is found, and the rule that refuses them
        // would go untested.
        add(user({.code = "", .name = "CLAVE EN BLANCO", .digits = {{Usuarios::rightCountMoney, '1'}}}));
        add(user({.code = "A1", .name = "LETRA A", .digits = {{Usuarios::rightCountMoney, 'A'}}}));
        return m;
    }();
    return file;
}

// Stands in for the user file: a code that is not on file gives nullopt, a known one a copy of its
// record.
std::optional<std::string> readUser(std::string_view code) {
    const auto it = users().find(std::string(code));
    if (it == users().end()) return std::nullopt;
    return it->second;
}

// The authorizer is written here without padding; the test widens it before comparing.
struct SupervisorCase {
    const char* what;
    const char* code;
    const char* operation;
    SupervisorOutcome outcome;
    const char* authorizer;  // trimmed
};

void PrintTo(const SupervisorCase& c, std::ostream* os) { *os << c.what; }

// NoSuchUser means nobody was identified, NotAuthorized that somebody was but lends no right. For
// 4444 the link gives the digit of 1111, yet the authorizer stays ENLAZADO. For 7777 the
// deactivated status wins over an active link. In the last row the X is the thirteenth character
// and is dropped, which leaves the code of SUPERVISOR.
const SupervisorCase kSupervisorCases[] = {
    {"right held", "1111", "CONTAR DINERO", SupervisorOutcome::Granted, "SUPERVISOR"},
    {"right not held", "2222", "CONTAR DINERO", SupervisorOutcome::NotAuthorized, ""},
    {"code not on file", "9999", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"deactivated", "3333", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"link lends its rights, name kept", "4444", "CONTAR DINERO", SupervisorOutcome::Granted, "ENLAZADO"},
    {"link to no record", "5555", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"link to a deactivated user", "6666", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"deactivated with an active link", "7777", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"blank link never identifies", "8888", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"blank code never identifies", "", "CONTAR DINERO", SupervisorOutcome::NoSuchUser, ""},
    {"digit A lends like 1", "A1", "CONTAR DINERO", SupervisorOutcome::Granted, "LETRA A"},
    {"name outside the table", "1111", "BORRAR TODO", SupervisorOutcome::NotAuthorized, ""},
    {"MUDAR MESA DESC is its own right", "1111", "MUDAR MESA DESC", SupervisorOutcome::NotAuthorized, ""},
    {"MUDAR MESA held", "1111", "MUDAR MESA", SupervisorOutcome::Granted, "SUPERVISOR"},
    {"prices: a 0 digit lends", "2222", "MODIFICAR PRECIOS", SupervisorOutcome::Granted, "CAJERO"},
    {"only the first 12 characters count", "1111        X", "CONTAR DINERO", SupervisorOutcome::Granted, "SUPERVISOR"},
};

class SupervisorAnswerCases : public ::testing::TestWithParam<SupervisorCase> {};

TEST_P(SupervisorAnswerCases, WhoTheCodeIsAndWhetherHeLendsTheRight) {
    const SupervisorCase& c = GetParam();
    // Twenty blanks are added to the operation so that each case also proves that padding does not
    // hide the name.
    const auto answer = answerSupervisor(c.code, std::string(c.operation) + std::string(20, ' '), readUser);
    EXPECT_EQ(answer.outcome, c.outcome);
    std::string expected(c.authorizer);
    // The authorizer comes back 30 characters wide, and as 30 blanks when the right is refused,
    // never as an empty string.
    expected.resize(30, ' ');
    EXPECT_EQ(answer.authorizer, expected);
}

INSTANTIATE_TEST_SUITE_P(SupervisorAnswer, SupervisorAnswerCases, ::testing::ValuesIn(kSupervisorCases),
                         ostrel::testing::CaseNamer());

TEST(SupervisorAnswer, APriceDigitOfOneDoesNotLend) {
    // A supervisor whose price digit reads 1 is the one who needs help himself.
    const std::string strict = user({.code = "1", .digits = {{Usuarios::rightModifyPrices, '1'}}});
    // Answers with the same record whatever code is asked, so the refusal can come only from the
    // digit. NotAuthorized, and not NoSuchUser, shows that the user was identified.
    const auto read = [&](std::string_view) -> std::optional<std::string> { return strict; };
    EXPECT_EQ(answerSupervisor("1", "MODIFICAR PRECIOS", read).outcome, SupervisorOutcome::NotAuthorized);
}

struct PasswordCase {
    const char* typed;
    const char* stored;
    bool matches;
};

// "typed space 4321 stored 4321 padded": the spaces said in words.
void PrintTo(const PasswordCase& c, std::ostream* os) {
    // Without the word padded, the first two rows would print alike, as both store 4321. The test
    // for an empty text comes before typed[0] is looked at.
    const std::string typed(c.typed), stored(c.stored);
    *os << "typed " << (typed.empty() ? "nothing" : typed[0] == ' ' ? "space " + typed.substr(1) : typed);
    *os << " stored " << stored.substr(0, stored.find(' ')) << (stored.find(' ') == std::string::npos ? "" : " padded");
}

// Blanks that fill up the stored password do not count, but a blank typed in front does. 43215 and
// 432 both fail against 4321, so neither side may be just the beginning of the other. Case
// matters, and a password of twelve characters leaves no padding at all.
const PasswordCase kPasswordCases[] = {
    {"4321", "4321        ", true},         {"4321", "4321", true},           {"43215", "4321        ", false},
    {"432", "4321        ", false},         {"", "4321        ", false},      {"abc", "ABC         ", false},
    {"123456789012", "123456789012", true}, {" 4321", "4321        ", false},
};

class WaiterPasswordCases : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(WaiterPasswordCases, ComparedWholeAsStored) {
    const PasswordCase& c = GetParam();
    EXPECT_EQ(waiterPasswordMatches(c.typed, c.stored), c.matches);
}

INSTANTIATE_TEST_SUITE_P(WaiterPassword, WaiterPasswordCases, ::testing::ValuesIn(kPasswordCases),
                         ostrel::testing::CaseNamer());

// One character other than a blank, wherever it stands among the twelve, makes it a password.
TEST(WaiterPassword, ABlankPasswordIsNone) {
    EXPECT_TRUE(waiterHasNoPassword("            "));
    EXPECT_FALSE(waiterHasNoPassword("          1 "));
}

// The stored text is compared for accepted values only, so refused rows leave it empty.
struct ValueCase {
    const char* typed;  // the value as read back from a box (14 + 4 digits)
    bool refused;
    const char* stored;
};

// The word minus keeps -0.0090 and 0.0090 apart in a name that drops punctuation.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.typed[0] == '-' ? "minus " : "") << c.typed; }

// Decimals past the second are cut, not rounded: 36.4599 is kept as 36.45. The sign is judged
// after the cut, so -0.0090 becomes 0.00 and passes while -5.0000 is refused. The largest value
// kept is 999999999.99.
const ValueCase kValueCases[] = {
    {"1234.5600", false, "1234.56"}, {"36.4599", false, "36.45"},
    {"0.0100", false, "0.01"},       {"999999999.9900", false, "999999999.99"},
    {"0.0000", false, "0.00"},       {"0.0090", false, "0.00"},
    {"-0.0090", false, "0.00"},      {"-5.0000", true, ""},
    {"1000000000.0000", true, ""},
};

class ExchangeValueCases : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ExchangeValueCases, KeptWithTwoDecimalsAndRefusedWhenTheFieldCannotHoldThem) {
    const ValueCase& c = GetParam();
    // The parsed value is dereferenced at once, so each row must hold a text that parseDecimal
    // accepts.
    const Decimal typed = *platform::values::parseDecimal(c.typed);
    const std::string refusal = exchangeValueRefusal(ExchangeValue::Currency1, typed);
    EXPECT_EQ(!refusal.empty(), c.refused) << refusal;
    if (!c.refused) {
        EXPECT_EQ(platform::values::toString(storedExchangeValue(typed)), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(ExchangeValues, ExchangeValueCases, ::testing::ValuesIn(kValueCases),
                         ostrel::testing::CaseNamer());

// Decimal takes the digits and then the number of decimals: {-1, 2} is -0.01, the smallest
// negative amount, and {100000000000, 2} is 1,000,000,000.00, one cent above the limit.
TEST(ExchangeValues, TheOtherValuesRefuseWithTheirOwnNames) {
    EXPECT_EQ(exchangeValueRefusal(ExchangeValue::Reference, Decimal{-1, 2}),
              "Valor referencial no puede ser negativo!");
    EXPECT_EQ(exchangeValueRefusal(ExchangeValue::Currency2, Decimal{100000000000, 2}),
              "Factor de cambio divisa 2 no puede pasar de 999.999.999,99!");
}

}  // namespace
