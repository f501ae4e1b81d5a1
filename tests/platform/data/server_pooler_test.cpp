// A connection pooler in front of the server (pgbouncer with pool_mode =
// transaction, or session with the owner's 1 ms statement timeout; the
// station's options ignored, as its owner must configure it to let the
// station in): the station is refused at start in the pooler's own words,
// and starts on the server itself. The pooler is
// started and stopped by the test; it needs the test server of
// scripts/test.sh (OSTREL_TEST_PG) and pgbouncer (scripts/setup.sh), and
// skips without them.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "platform/data/data_location.h"
#include "platform/data/server_check.h"
#include "platform/data/server_refusal.h"
#include "tests/platform/data/server_login_support.h"

using namespace datatest;

namespace {

constexpr const char* kPgbouncer = "/usr/sbin/pgbouncer";

// A port of this computer nothing listens on now.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

// pgbouncer in `mode` in front of `server` (host and port), run as the
// "postgres" user when this is root (pgbouncer will not run as root).
class Pooler {
public:
    // `ignored`: the startup parameters it lets through unread; none is
    // pgbouncer's default, which refuses the station's settings.
    Pooler(const std::string& host, const std::string& port, const std::string& mode,
           const std::string& ignored = "options")
        : port_(freePort()) {
        char folder[] = "/tmp/ostrel-pgbouncer-XXXXXX";
        dir_ = ::mkdtemp(folder);
        const bool root = ::geteuid() == 0;
        std::ofstream(dir_ / "userlist.txt") << "\"postgres\" \"\"\n";
        std::ofstream(dir_ / "pgbouncer.ini")
            << "[databases]\n* = host=" << host << " port=" << port << "\n[pgbouncer]\nlisten_addr = 127.0.0.1\n"
            << "listen_port = " << port_ << "\nunix_socket_dir =\nauth_type = trust\nauth_file = "
            << (dir_ / "userlist.txt").string() << "\npool_mode = " << mode << "\n"
            << (ignored.empty() ? "" : "ignore_startup_parameters = " + ignored + "\n")
            << "pidfile = " << (dir_ / "pgbouncer.pid").string() << "\nlogfile = " << (dir_ / "pgbouncer.log").string()
            << "\n";
        if (root) {
            const passwd* postgres = ::getpwnam("postgres");
            if (postgres)
                for (const auto& path : {dir_, dir_ / "userlist.txt", dir_ / "pgbouncer.ini"})
                    (void)::chown(path.c_str(), postgres->pw_uid, postgres->pw_gid);
        }
        const std::string run = std::string(root ? "runuser -u postgres -- " : "") + kPgbouncer + " -d " +
                                (dir_ / "pgbouncer.ini").string();
        if (std::system(run.c_str()) != 0) return;
        // Up once it wrote its process number and takes a connection.
        for (int i = 0; i < 500 && pid_ == 0; ++i) {
            std::ifstream(dir_ / "pgbouncer.pid") >> pid_;
            if (pid_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~Pooler() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            for (int i = 0; i < 500 && (::kill(pid_, 0) == 0 || errno != ESRCH); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Pooler(const Pooler&) = delete;
    Pooler& operator=(const Pooler&) = delete;
    bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
    bool gone() const { return pid_ <= 0 || (::kill(pid_, 0) != 0 && errno == ESRCH); }
    int port() const { return port_; }
    std::string log() const {
        std::ifstream in(dir_ / "pgbouncer.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path dir_;
    int port_;
    pid_t pid_ = 0;
};

// The refusal of a location through a pooler, in the pooler's words.
std::string poolerRefusal(const std::string& pooled) {
    return platform::data::shownLocation(pooled) +
           ": la ubicación de los datos llega al servidor por un agrupador de conexiones (como pgbouncer), que da a "
           "la estación sesiones del servidor que no son suyas: en modo transacción pierde entre una transacción y "
           "otra las instrucciones preparadas, los bloqueos consultivos con que la estación guarda sus mesas y los "
           "avisos (LISTEN) con que oye los cambios, y en cualquier modo oculta el proceso del servidor con que la "
           "estación resuelve una respuesta perdida: la ubicación de los datos debe nombrar el servidor de datos "
           "mismo";
}

// postgresql://postgres@HOST:PORT/DB split: host, port and the location
// through `port` of this computer instead.
struct Direct {
    std::string host, port;
    std::string through(int pooler) const { return before + "127.0.0.1:" + std::to_string(pooler) + after; }
    std::string before, after;
};
Direct split(const std::string& direct) {
    const auto hostAt = direct.find('@') + 1, portAt = direct.find(':', hostAt) + 1, dbAt = direct.find('/', portAt);
    return {direct.substr(hostAt, portAt - 1 - hostAt), direct.substr(portAt, dbAt - portAt),
            direct.substr(0, hostAt), direct.substr(dbAt)};
}

bool skipped(std::string& why) {
    if (!onServer()) why = "sin servidor de pruebas (OSTREL_TEST_PG)";
    else if (::access(kPgbouncer, X_OK) != 0)
        why = std::string("sin pgbouncer (") + kPgbouncer + "): scripts/setup.sh lo instala para las pruebas";
    return !why.empty();
}

TEST(ServerPooler, APoolerIsRefusedAtStartInItsOwnWords) {
    if (std::string why; skipped(why)) GTEST_SKIP() << why;
    ostrel::testing::TempWorkdir dir;
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    }
    const std::string& direct = dir.dataLocation();
    const Direct server = split(direct);
    // In transaction mode; in session mode with the owner's 1 ms statement
    // timeout on the database, which the station's settings, dropped by the
    // pooler, no longer override.
    const std::string db = answerAs(direct, "SELECT quote_ident(current_database())");
    for (const auto& [mode, setting] : {std::pair{"transaction", ""}, std::pair{"session", "statement_timeout = '1ms'"}}) {
        SCOPED_TRACE(mode);
        if (*setting) {
            ASSERT_EQ(answerAs(direct, "ALTER DATABASE " + db + " SET " + setting), "");
        }
        Pooler pooler(server.host, server.port, mode);
        ASSERT_TRUE(pooler.running()) << pooler.log();
        const std::string pooled = server.through(pooler.port());
        const auto refused = platform::data::checkServer(pooled, contextFor(dir).catalogue.get());
        if (*setting) {
            // Asked on a session that starts free of the owner's timeout: on a
            // busy machine the reset itself can take longer than 1 ms.
            const std::string untimed =
                direct + (direct.find('?') == std::string::npos ? "?" : "&") + "options=-c%20statement_timeout%3D0";
            EXPECT_EQ(answerAs(untimed, "ALTER DATABASE " + db + " RESET statement_timeout"), "");
        }
        ASSERT_TRUE(refused) << pooler.log();
        EXPECT_EQ(*refused, poolerRefusal(pooled));
    }
    // The pooler gone, none of its sessions are left (nor this test's own,
    // given back), and the station starts on the server itself.
    platform::data::drainStorePool();
    const std::string others =
        "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()";
    for (int i = 0; i < 500 && answerAs(direct, others) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(answerAs(direct, others), "0");
    EXPECT_EQ(platform::data::checkServer(direct, contextFor(dir).catalogue.get()), std::nullopt);
    platform::data::drainStorePool();
    platform::data::endIdleLockSession(direct);
}

// pgbouncer at its defaults refuses the station's settings (the options
// startup parameter) before any session: told in the pooler's words too,
// as the station shows them, pgbouncer's own in the detail.
TEST(ServerPooler, APoolerAtItsDefaultsIsRefusedAtStartInItsOwnWords) {
    if (std::string why; skipped(why)) GTEST_SKIP() << why;
    ostrel::testing::TempWorkdir dir;
    const Direct server = split(dir.dataLocation());
    Pooler pooler(server.host, server.port, "session", "");
    ASSERT_TRUE(pooler.running()) << pooler.log();
    const std::string pooled = server.through(pooler.port());
    const auto refused = platform::data::checkServer(pooled, contextFor(dir).catalogue.get());
    ASSERT_TRUE(refused) << pooler.log();
    const auto said = platform::data::explainServerRefusal(*refused, pooled);
    EXPECT_EQ(said.reason, poolerRefusal(pooled));
    EXPECT_NE(said.detail.find("unsupported startup parameter: options"), std::string::npos) << said.detail;
}

}  // namespace
