// The user checks of the login over a small users file.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/access/login_rules.h"
#include "platform/data/indexed_file.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"

namespace {

using forms::access::checkUser;
using forms::access::loggedInUser;
using forms::access::lookUpUser;
using forms::access::UserCheck;
using forms::access::UserRecord;
using platform::data::IndexedFile;
using platform::data::OpenMode;
using records::Usuarios;

// Writes ten user records to a fresh users file and checks which typed codes are accepted for
// login. user() builds one record, SetUp stores them all, and check() passes a code through
// lookUpUser and then checkUser. The lookup stays in the fixture, where loggedInUser takes it up,
// so check() has to run before it. Some records link to another one, whose status, rights and name
// then count as well.
UserRecord user(std::string_view code, std::string_view name, std::string_view link = "000000000000", char status = ' ',
                char anyStation = '0') {
    UserRecord u;
    u.setText(Usuarios::accessCode, code);
    u.setText(Usuarios::userName, name);
    u.setText(Usuarios::linkedUserCode, link);
    // The status is the record's first byte: a blank is an active user and 'A' a deactivated one.
    u.mutableBytes()[0] = status;
    u.mutableBytes()[Usuarios::anyStationSwitch.offset] = anyStation;
    return u;
}

class LoginUsers : public ::testing::Test {
protected:
    void SetUp() override {
        data = ostrel::testing::dataContext(work);
        IndexedFile file(data, Usuarios::file);
        // A fatal failure in SetUp makes gtest skip the test body, so no check runs against a file
        // that was not fully written.
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        UserRecord linkedOwner = user("9000", "JEFE DE TURNO");
        // This right is switched on in the linked record alone, so finding it on PEDRO's login
        // shows that it came through the link.
        linkedOwner.mutableBytes()[Usuarios::settleTablesBar.offset] = '1';
        // The links cover the outcomes: 3333 points to the active 9000, 5555 to the deactivated
        // 8000, and 4444 to 7777, which is not written at all.
        for (const UserRecord& u :
             {user("1111", "ANA"), user("2222", "LUIS", "000000000000", 'A'), user("3333", "PEDRO", "9000"),
              user("4444", "ROSA", "7777"), user("5555", "JUAN", "8000"), user("8000", "INACTIVO", "000000000000", 'A'),
              user("6666", "CARLA", "            "), user("", "SIN CLAVE"), linkedOwner,
              user("1212", "VIAJERA", "000000000000", ' ', '1')}) {
            file.setRecord(u.bytes());
            ASSERT_TRUE(file.write().ok());
        }
        EXPECT_TRUE(file.close().ok());
    }
    UserCheck check(std::string_view code, bool perStation = false, std::string_view stationUser = "") {
        IndexedFile file(data, Usuarios::file);
        EXPECT_TRUE(file.open(OpenMode::ReadOnly).ok());
        // The result goes into the member so that a test can go on working with it. The file is
        // closed before checkUser runs, so the lookup has to carry everything needed later.
        lookup = lookUpUser(file, code);
        EXPECT_TRUE(file.close().ok());
        return checkUser(lookup, perStation, stationUser);
    }

    ostrel::testing::TempWorkdir work;
    platform::data::DataContext data;
    forms::access::UserLookup lookup;
};

struct UserCodeCase {
    const char* code;
    UserCheck expected;
};

const UserCodeCase kLoginUserCodesCases[] = {
    {"1111", UserCheck::Accepted},
    {"1234", UserCheck::UnknownOrInactive},  // no such code
    {"2222", UserCheck::UnknownOrInactive},  // deactivated
    {"3333", UserCheck::Accepted},           // active linked record
    {"4444", UserCheck::UnknownOrInactive},  // linked record missing
    {"5555", UserCheck::UnknownOrInactive},  // linked record deactivated
    {"6666", UserCheck::UnknownOrInactive},  // blank linked code, though a blank key exists
    {"", UserCheck::UnknownOrInactive},      // blank typed code, though a blank key exists
    {"            ", UserCheck::UnknownOrInactive},
};

void PrintTo(const UserCodeCase& c, std::ostream* os) { *os << "code " << ostrel::testing::blanksSaid(c.code); }

// Joins the users file of LoginUsers with a parameter, so that each code is tried against a newly
// written file.
class LoginUserCodes : public LoginUsers, public ::testing::WithParamInterface<UserCodeCase> {};

TEST_P(LoginUserCodes, ExistenceAndStatusOfBothRecords) {
    const UserCodeCase& c = GetParam();
    EXPECT_EQ(check(c.code), c.expected) << "code [" << c.code << "]";
}

INSTANTIATE_TEST_SUITE_P(LoginUsers, LoginUserCodes, ::testing::ValuesIn(kLoginUserCodesCases),
                         ostrel::testing::CaseNamer());

TEST_F(LoginUsers, LinkedRecordLendsRightsUnderTheTypedCodeAndName) {
    // Fills lookup for the next line. ASSERT is used because the merged record means nothing if
    // the user was refused.
    ASSERT_EQ(check("3333"), UserCheck::Accepted);
    const UserRecord logged = loggedInUser(lookup);
    // Text fields come back at full width: four characters of code and eight blanks.
    EXPECT_EQ(logged.text(Usuarios::accessCode), "3333        ");
    // The sixth character compared is the blank after the name, so a longer name that merely
    // starts with PEDRO would fail.
    EXPECT_EQ(logged.text(Usuarios::userName).substr(0, 6), "PEDRO ");
    EXPECT_EQ(logged.digit(Usuarios::settleTablesBar), 1);
}

// A refusal takes three things together: the switch on, a station user with a different name, and
// a record not allowed on any station. The cases change one of them at a time.
TEST_F(LoginUsers, StationUserRestriction) {
    EXPECT_EQ(check("1111", true, "LUIS"), UserCheck::NotOnThisStation);
    EXPECT_EQ(check("1111", true, "ANA"), UserCheck::Accepted);
    EXPECT_EQ(check("1111", true, ""), UserCheck::Accepted);
    EXPECT_EQ(check("1111", false, "LUIS"), UserCheck::Accepted);  // switch off: not looked at
    EXPECT_EQ(check("1212", true, "LUIS"), UserCheck::Accepted);   // allowed on any station
    // The linked record's name is the one compared.
    EXPECT_EQ(check("3333", true, "JEFE DE TURNO"), UserCheck::Accepted);
    // PEDRO is the name on the typed record, but 3333 is linked to 9000, so JEFE DE TURNO is
    // compared and the match with his own name does not help.
    EXPECT_EQ(check("3333", true, "PEDRO"), UserCheck::NotOnThisStation);
    // The station check comes first, so an unknown code still reads unknown.
    EXPECT_EQ(check("1234", true, "LUIS"), UserCheck::UnknownOrInactive);
}

}  // namespace
