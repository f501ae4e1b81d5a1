// The data server's refusals at start as the station tells them: libpq's
// words (as libpq and the server write them) become a Spanish reason, and
// the words stay for the log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

const RefusalCase kServerRefusalsCases[] = {
    {"wrong password",
     "connection to server at \"srv\" (10.0.0.5), port 5432 failed: FATAL:  password authentication failed for user "
     "\"caja\"",
     "el servidor de datos rechazó la contraseña del usuario \"caja\""},
    {"no password given", "fe_sendauth: no password supplied",
     "el servidor de datos pide una contraseña y la ubicación de los datos no la da"},
    {"unknown user", "connection to server at \"srv\", port 5432 failed: FATAL:  role \"cajero\" does not exist",
     "el usuario \"cajero\" no existe en el servidor de datos"},
    {"unknown database", "connection to server at \"srv\", port 5432 failed: FATAL:  database \"rest\" does not exist",
     "la base de datos \"rest\" no existe en el servidor de datos"},
    {"computer not allowed",
     "FATAL:  no pg_hba.conf entry for host \"10.0.0.9\", user \"caja\", database \"rest\", no encryption",
     "el servidor de datos no admite conexiones de esta computadora (pg_hba.conf)"},
    {"server not listening",
     "connection to server at \"srv\" (10.0.0.5), port 5432 failed: Connection refused\n\tIs the server running on "
     "that host and accepting TCP/IP connections?",
     "el servidor de datos no acepta conexiones: compruebe que está encendido y que acepta conexiones de la red"},
    {"no answer in time", "timeout expired", "el servidor de datos no respondió a tiempo"},
    {"unknown host", "could not translate host name \"srv\" to address: Name or service not known",
     "no se encuentra el servidor \"srv\" en la red"},
    {"no route", "connection to server at \"srv\" (10.0.0.5), port 5432 failed: No route to host",
     "no hay conexión de red con el servidor de datos"},
    {"the login at its connection limit",
     "connection to server at \"srv\", port 5432 failed: FATAL:  too many connections for role \"caja\"",
     "el usuario \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo "
     "(ALTER ROLE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the database at its connection limit",
     "connection to server at \"srv\", port 5432 failed: FATAL:  too many connections for database \"rest\"",
     "la base de datos \"rest\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
     "subirlo (ALTER DATABASE \"rest\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the server at its connection limit", "connection to server at \"srv\", port 5432 failed: FATAL:  sorry, too many clients already",
     "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe subirlo o "
     "cerrar las conexiones que sobran"},
    // A server whose messages are Spanish: the same reasons.
    {"wrong password, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  la autentificación password falló para el usuario "
     "«caja»",
     "el servidor de datos rechazó la contraseña del usuario \"caja\""},
    {"unknown user, in Spanish", "connection to server at \"srv\", port 5432 failed: FATAL:  no existe el rol «cajero»",
     "el usuario \"cajero\" no existe en el servidor de datos"},
    {"unknown database, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  no existe la base de datos «rest»",
     "la base de datos \"rest\" no existe en el servidor de datos"},
    {"the login at its connection limit, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  demasiadas conexiones para el rol «caja»",
     "el usuario \"caja\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe subirlo "
     "(ALTER ROLE \"caja\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the database at its connection limit, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  demasiadas conexiones para la base de datos «rest»",
     "la base de datos \"rest\" llegó a su límite de conexiones (CONNECTION LIMIT): el dueño del servidor debe "
     "subirlo (ALTER DATABASE \"rest\" CONNECTION LIMIT …) o cerrar las conexiones que sobran"},
    {"the server's slots reserved, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  las conexiones restantes están reservadas a "
     "superusuarios y no de replicación",
     "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe subirlo o "
     "cerrar las conexiones que sobran"},
    {"the server full, in Spanish",
     "connection to server at \"srv\", port 5432 failed: FATAL:  lo siento, ya tenemos demasiados clientes",
     "el servidor de datos llegó a su máximo de conexiones (max_connections): el dueño del servidor debe subirlo o "
     "cerrar las conexiones que sobran"},
    {"words no case knows",
     "connection to server at \"srv\", port 5432 failed: FATAL:  al rol «caja» no se le permite conectarse",
     "el servidor de datos rechazó la conexión (el detalle está en el registro de la estación)"},
};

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
         "el servidor de datos no respondió a la consulta (el detalle está en el registro de la estación)"},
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

}  // namespace
