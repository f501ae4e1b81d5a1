// The data server's refusals at start as the station tells them: libpq's
// words (as libpq and the server write them) become a Spanish reason, and
// the words stay for the log.
#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

#include <clocale>
#include <ostream>
#include <string>

#include "platform/data/data_location.h"
#include "platform/data/server_refusal.h"
#include "platform/data/server_check.h"
#include "platform/data/fault_seams.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"

namespace {

constexpr const char* kLocation = "postgresql://caja:secreto@srv/rest";
constexpr const char* kOpening = "no se pudo conectar con postgresql://caja:***@srv/rest: ";

struct RefusalCase {
    const char* name;
    const char* words;   // libpq's
    const char* reason;  // after the opening
};

// The server's refusals as libpq writes them at its verbose level, with the
// SQLSTATE; libpq's own failures in its English words.
#define AT_SRV "connection to server at \"srv\" (10.0.0.5), port 5432 failed: "
const RefusalCase kServerRefusalsCases[] = {
    {"wrong password",
     AT_SRV "FATAL:  28P01: password authentication failed for user \"caja\"\nLOCATION:  auth_failed, auth.c:326",
     "el servidor de datos rechazó la contraseña del usuario \"caja\""},
    {"no password given", "fe_sendauth: no password supplied",
     "el servidor de datos pide una contraseña y la ubicación de los datos no la da"},
    // An unknown login and one that may not log in share their SQLSTATE.
    {"unknown user", AT_SRV "FATAL:  28000: role \"caja\" does not exist\nLOCATION:  InitializeSessionUserId",
     "el servidor de datos no admite al usuario \"caja\": role \"caja\" does not exist"},
    {"unknown database", AT_SRV "FATAL:  3D000: database \"rest\" does not exist\nLOCATION:  InitPostgres",
     "la base de datos \"rest\" no existe en el servidor de datos"},
    {"computer not allowed",
     AT_SRV "FATAL:  28000: no pg_hba.conf entry for host \"10.0.0.9\", user \"caja\", database \"rest\", no "
            "encryption",
     "el servidor de datos no admite conexiones de esta computadora (pg_hba.conf)"},
    {"server not listening",
     AT_SRV "Connection refused\n\tIs the server running on that host and accepting TCP/IP connections?",
     "el servidor de datos no acepta conexiones: compruebe que está encendido y que acepta conexiones de la red"},
    {"no answer in time", AT_SRV "timeout expired", "el servidor de datos no respondió a tiempo"},
    {"unknown host", "could not translate host name \"srv\" to address: Name or service not known",
     "no se encuentra el servidor \"srv\" en la red"},
    {"no route", AT_SRV "No route to host", "no hay conexión de red con el servidor de datos"},
    {"the login at its connection limit", AT_SRV "FATAL:  53300: too many connections for role \"caja\"",
     "el usuario \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo "
     "(ALTER ROLE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the database at its connection limit", AT_SRV "FATAL:  53300: too many connections for database \"rest\"",
     "la base de datos \"rest\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
     "subirlo (ALTER DATABASE \"rest\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the server at its connection limit", AT_SRV "FATAL:  53300: sorry, too many clients already",
     "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe subirlo o "
     "cerrar las conexiones que sobran"},
    {"the server starting", AT_SRV "FATAL:  57P03: the database system is starting up",
     "el servidor de datos está arrancando o deteniéndose: intente de nuevo en un momento"},
    // A server whose messages are in another language: the same reasons,
    // told by the SQLSTATE and the names, never by its words.
    {"wrong password, in Spanish",
     AT_SRV "FATAL:  28P01: la autentificación password falló para el usuario «caja»",
     "el servidor de datos rechazó la contraseña del usuario \"caja\""},
    {"unknown database, in German", AT_SRV "FATAL:  3D000: Datenbank »rest« existiert nicht",
     "la base de datos \"rest\" no existe en el servidor de datos"},
    {"the login at its connection limit, in French",
     AT_SRV "FATAL:  53300: trop de connexions pour le rôle « caja »",
     "el usuario \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo "
     "(ALTER ROLE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the database at its connection limit, in Spanish",
     AT_SRV "FATAL:  53300: demasiadas conexiones para la base de datos «rest»",
     "la base de datos \"rest\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
     "subirlo (ALTER DATABASE \"rest\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the server's slots reserved, in Spanish",
     AT_SRV "FATAL:  53300: las conexiones restantes están reservadas a superusuarios y no de replicación",
     "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe subirlo o "
     "cerrar las conexiones que sobran"},
    {"a login that may not log in, in Spanish", AT_SRV "FATAL:  28000: al rol «caja» no se le permite conectarse",
     "el servidor de datos no admite al usuario \"caja\": al rol «caja» no se le permite conectarse"},
    // What no case knows: the server's own text in the box.
    {"a state no case knows", AT_SRV "FATAL:  XX000: Ein Fehler ist aufgetreten\nLOCATION:  x.c:1",
     "el servidor de datos rechazó la conexión: Ein Fehler ist aufgetreten"},
    {"libpq's words no case knows", "invalid sslmode value: \"sometimes\"",
     "el servidor de datos rechazó la conexión: invalid sslmode value: \"sometimes\""},
};
#undef AT_SRV

// A login and a database of the same name at a limit are told apart by the
// server's routine that refused; without it both are named, with the
// server's text.
TEST(ServerRefusal, ALimitOfALoginAndADatabaseOfOneNameIsToldByTheRoutineThatRefused) {
    const std::string location = "postgresql://caja@srv/caja";
    const std::string opening = "no se pudo conectar con postgresql://caja@srv/caja: FATAL:  53300: ";
    const auto reason = [&](const std::string& words) {
        return platform::data::explainServerRefusal(opening + words, location).reason.substr(
            opening.size() - std::string("FATAL:  53300: ").size());
    };
    EXPECT_EQ(reason("zu viele Verbindungen für Rolle »caja«\nLOCATION:  InitializeSessionUserId, miscinit.c:1"),
              "el usuario \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
              "subirlo (ALTER ROLE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran");
    EXPECT_EQ(reason("zu viele Verbindungen für Datenbank »caja«\nLOCATION:  CheckMyDatabase, postinit.c:1"),
              "la base de datos \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor "
              "debe subirlo (ALTER DATABASE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran");
    EXPECT_EQ(reason("zu viele Verbindungen für Rolle »caja«"),
              "el usuario \"caja\" o la base de datos \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el "
              "dueño del servidor debe subirlo (ALTER ROLE \"caja\" CONNECTION LIMIT … o ALTER DATABASE \"caja\" "
              "CONNECTION LIMIT …) o cerrar las conexiones que sobran: zu viele Verbindungen für Rolle »caja«");
}

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ServerRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ServerRefusals, AreToldInSpanishWithLibpqsWordsForTheLog) {
    const RefusalCase& c = GetParam();
    const auto said = platform::data::explainServerRefusal(std::string(kOpening) + c.words, kLocation);
    EXPECT_EQ(said.reason, std::string(kOpening) + c.reason);
    EXPECT_EQ(said.detail, c.words);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ServerRefusals, ::testing::ValuesIn(kServerRefusalsCases),
                         ostrel::testing::CaseNamer());

// A statement of the check that failed after the connection was made: the
// server cut it (libpq's three lines), or answered an error of its own.
TEST(ServerRefusal, AFailedStatementIsToldInSpanishWithLibpqsWordsForTheLog) {
    constexpr const char* kQuery = "no se pudo consultar postgresql://caja:***@srv/rest: ";
    const struct {
        const char* words;
        const char* reason;
    } cases[] = {
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n\tbefore "
         "or while processing the request.",
         "se perdió la conexión con el servidor de datos"},
        {"permission denied for table ostrel_files",
         "el servidor de datos no respondió a la consulta: permission denied for table ostrel_files"},
        // Told by its SQLSTATE, in any language.
        {"permission denied for table ostrel_files (SQLSTATE 42501)",
         "el servidor de datos no da permiso al usuario de la estación"},
        {"permiso denegado a la tabla ostrel_files (SQLSTATE 42501)",
         "el servidor de datos no da permiso al usuario de la estación"},
        {"se ha cancelado la sentencia debido a que se agotó el tiempo de espera (SQLSTATE 57014)",
         "el servidor de datos canceló la instrucción"},
    };
    for (const auto& c : cases) {
        const auto said = platform::data::explainServerRefusal(std::string(kQuery) + c.words, kLocation);
        EXPECT_EQ(said.reason, std::string(kQuery) + c.reason);
        EXPECT_EQ(said.detail, c.words);
    }
}

// A real server that cuts the connection under the check's first statement.
TEST(ServerRefusal, AServerCutAtTheFirstStatementIsToldInSpanish) {
    const std::string location = ostrel::testing::testServer();
    if (location.empty()) GTEST_SKIP() << "no test server (OSTREL_TEST_PG)";
    ostrel::testing::TempWorkdir dir;
    platform::data::cutNextStatement();
    const auto refused = platform::data::checkServer(dir.dataLocation(), datatest::contextFor(dir).catalogue.get());
    ASSERT_TRUE(refused);
    const auto said = platform::data::explainServerRefusal(*refused, dir.dataLocation());
    EXPECT_NE(said.reason.find("se perdió la conexión con el servidor de datos"), std::string::npos) << said.reason;
    for (const char* english : {"server", "connection", "closed"})
        EXPECT_EQ(said.reason.find(english), std::string::npos) << said.reason;
    EXPECT_FALSE(said.detail.empty());
}

// The check's other reasons are Spanish already and have no words of libpq's.
TEST(ServerRefusal, ASpanishReasonIsKeptAsItIs) {
    const std::string reason =
        "postgresql://caja:***@srv/rest: la base de datos no tiene los archivos de datos de Ostrel";
    const auto said = platform::data::explainServerRefusal(reason, kLocation);
    EXPECT_EQ(said.reason, reason);
    EXPECT_TRUE(said.detail.empty());
}

// A real refusal: nothing listens on port 1 of this computer.
TEST(ServerRefusal, ARealRefusedConnectionNeverShowsThePassword) {
    const std::string location = "postgresql://caja:secreto@127.0.0.1:1/rest";
    const auto refused = platform::data::checkServer(location, nullptr);
    ASSERT_TRUE(refused);
    const auto said = platform::data::explainServerRefusal(*refused, location);
    EXPECT_EQ(said.reason, "no se pudo conectar con postgresql://caja:***@127.0.0.1:1/rest: el servidor de datos no "
                           "acepta conexiones: compruebe que está encendido y que acepta conexiones de la red");
    EXPECT_NE(said.detail.find("Connection refused"), std::string::npos) << said.detail;
    EXPECT_EQ(said.detail.find("secreto"), std::string::npos);
}

// Once the windows set the station's locale (Spanish, as a Venezuelan
// computer has it), libpq would write its own words in Spanish: a check run
// then tells each refusal as before, libpq's words in the detail English
// still. A real server refused for a missing database, one that cuts the
// connection under the first statement, and nothing listening on port 1.
TEST(ServerRefusal, UnderTheStationsSpanishLocaleARefusalIsToldAsBefore) {
    const std::string location = ostrel::testing::testServer();
    if (location.empty()) GTEST_SKIP() << "no test server (OSTREL_TEST_PG)";
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "es_VE.UTF-8")) GTEST_SKIP() << "sin el locale es_VE.UTF-8 (scripts/test_server.sh)";
    struct Restore {
        std::string locale;
        ~Restore() { std::setlocale(LC_ALL, locale.c_str()); }
    } restore{before};
    const std::string nowhere = "postgresql://caja:secreto@127.0.0.1:1/rest";
    {
        // What libpq alone says under this locale: the check must not hear it.
        PGconn* plain = PQconnectdb(nowhere.c_str());
        const std::string words = PQerrorMessage(plain);
        PQfinish(plain);
        if (words.find("Connection refused") != std::string::npos)
            GTEST_SKIP() << "libpq no habla español en este equipo: " << words;
    }
    {
        const auto said = platform::data::explainServerRefusal(*platform::data::checkServer(nowhere, nullptr), nowhere);
        EXPECT_EQ(said.reason, "no se pudo conectar con postgresql://caja:***@127.0.0.1:1/rest: el servidor de datos "
                               "no acepta conexiones: compruebe que está encendido y que acepta conexiones de la red");
        EXPECT_NE(said.detail.find("Connection refused"), std::string::npos) << said.detail;
    }
    {
        const std::string missing = location + "/nodb_" + std::to_string(::getpid());
        const auto said = platform::data::explainServerRefusal(*platform::data::checkServer(missing, nullptr), missing);
        EXPECT_EQ(said.reason, "no se pudo conectar con " + platform::data::shownLocation(missing) +
                                   ": la base de datos \"nodb_" + std::to_string(::getpid()) +
                                   "\" no existe en el servidor de datos");
    }
    {
        ostrel::testing::TempWorkdir dir;
        platform::data::cutNextStatement();
        const auto refused =
            platform::data::checkServer(dir.dataLocation(), datatest::contextFor(dir).catalogue.get());
        ASSERT_TRUE(refused);
        const auto said = platform::data::explainServerRefusal(*refused, dir.dataLocation());
        EXPECT_EQ(said.reason.substr(said.reason.find(": ", said.reason.find("//")) + 2),
                  "se perdió la conexión con el servidor de datos")
            << said.reason;
    }
}

}  // namespace
