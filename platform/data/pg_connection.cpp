// libpq connections: keep-alive settings, prepared statements, binary
// parameters and results, and the per-process pool.
#include "platform/data/pg_connection.h"

#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <map>
#include <utility>

#include "platform/data/data_location.h"
#include "platform/data/fault_seams.h"
#include "platform/data/idle_pool.h"

namespace platform::data {

namespace {

// Both ends probe an idle connection after 5 s, every 2 s, 3 times, and give
// up on unacknowledged data after 10 s: a vanished peer is noticed within
// about 15 s, well inside the 30 s a station's locks may outlive it.
constexpr const char* kKeepAliveIdle = "5";
constexpr const char* kKeepAliveInterval = "2";
constexpr const char* kKeepAliveCount = "3";
constexpr const char* kUserTimeoutMs = "10000";
// The station's waits are its own, whatever the login's or the database's
// defaults: no statement is cut short by the server's clock, a lock is
// waited for as long as the station asks (its own limit where it sets one,
// as for a table's lock or the making of a table), and a unit's
// transaction is never ended between its statements. Its transactions are
// read committed, as every wait and version check of the station counts on:
// a serializable default of the owner's would make stations writing other
// tables refuse each other. Settings sent when
// connecting win over those the owner set for the login or the database.
constexpr const char* kServerSettings =
    "-c tcp_keepalives_idle=5 -c tcp_keepalives_interval=2 -c tcp_keepalives_count=3 -c tcp_user_timeout=10000 "
    "-c statement_timeout=0 -c lock_timeout=0 -c idle_in_transaction_session_timeout=0 "
    "-c default_transaction_isolation=read\\ committed";
// The time one attempt to connect (a host, an address) may take.
constexpr auto kConnectTimeout = std::chrono::seconds(10);
constexpr std::size_t kPoolIdleMax = 16;
// A location's idle connections: a unit's, and the shared one while no file is open.
constexpr std::size_t kPoolIdlePerLocation = 2;

std::int64_t bigEndian(const char* p, int length) {
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i) value = (value << 8) | static_cast<unsigned char>(p[i]);
    if (length == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

// What libpq escaped, freed; `none` when it could not (out of memory).
std::string escaped(char* quoted, const char* none) {
    if (!quoted) return none;
    std::string text(quoted);
    PQfreemem(quoted);
    return text;
}

}  // namespace

PgResult::~PgResult() {
    if (result_) PQclear(result_);
}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
    if (this != &other) {
        if (result_) PQclear(result_);
        result_ = other.result_;
        other.result_ = nullptr;
    }
    return *this;
}

bool PgResult::ok() const {
    if (!result_) return false;
    ExecStatusType status = PQresultStatus(result_);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

int PgResult::rows() const { return result_ ? PQntuples(result_) : 0; }

std::string_view PgResult::bytes(int row, int column) const {
    return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::int64_t PgResult::integer(int row, int column) const {
    const char* p = PQgetvalue(result_, row, column);
    int length = PQgetlength(result_, row, column);
    if (PQfformat(result_, column) == 0) return std::strtoll(p, nullptr, 10);
    if (length == 1) return p[0] != 0;
    return bigEndian(p, length);
}

std::string PgResult::state() const {
    if (!result_) return {};
    const char* s = PQresultErrorField(result_, PG_DIAG_SQLSTATE);
    return s ? s : "";
}

std::string PgResult::message() const {
    if (!result_) return {};
    const char* m = PQresultErrorField(result_, PG_DIAG_MESSAGE_PRIMARY);
    return m ? m : PQresultErrorMessage(result_);
}

namespace {

// Drives a connection started by PQconnectStartParams to its end: false
// when it failed. Each attempt (a host, an address) gets the connection
// time-out of its own, as libpq's blocking connect gives it; one that
// passes it ends the connection with libpq's own words for it.
bool finishConnecting(PGconn* conn) {
    PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
    int socket = -1;
    auto deadline = std::chrono::steady_clock::now();
    while (polled != PGRES_POLLING_OK) {
        if (polled == PGRES_POLLING_FAILED) return false;
        if (PQsocket(conn) != socket) {
            socket = PQsocket(conn);
            deadline = std::chrono::steady_clock::now() + kConnectTimeout;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{socket, static_cast<short>(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int seen = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (seen < 0 && errno == EINTR) continue;
        if (seen == 0) return false;
        polled = PQconnectPoll(conn);
    }
    return true;
}

}  // namespace

LibpqWordsInC::LibpqWordsInC()
    : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))), before_(c_ ? uselocale(c_) : static_cast<locale_t>(0)) {}

LibpqWordsInC::~LibpqWordsInC() {
    if (!c_) return;
    uselocale(before_);
    freelocale(c_);
}

std::unique_ptr<PgConnection> PgConnection::connect(const std::string& location, std::string& error) {
    // The operator's location first; the settings after it win over the
    // same ones in the location.
    const char* keys[] = {
        "dbname",           "keepalives", "keepalives_idle", "keepalives_interval", "keepalives_count",
        "tcp_user_timeout", "options",    "application_name", nullptr};
    const char* values[] = {
        location.c_str(), "1", kKeepAliveIdle, kKeepAliveInterval, kKeepAliveCount, kUserTimeoutMs, kServerSettings,
        "ostrel",         nullptr};
    // A refusal is told by its SQLSTATE, which libpq writes beside the
    // server's own words only at this verbosity (set before the server
    // answers), and libpq's own words do not follow the station's locale.
    const LibpqWordsInC inC;
    PGconn* conn = PQconnectStartParams(keys, values, 1);
    bool made = conn && PQstatus(conn) != CONNECTION_BAD;
    if (made) {
        PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
        made = finishConnecting(conn);
    }
    if (!made) {
        std::string why = conn ? PQerrorMessage(conn) : "sin memoria";
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        if (conn && PQstatus(conn) != CONNECTION_BAD) why += (why.empty() ? "" : "\n") + std::string("timeout expired");
        error = maskSecrets("no se pudo conectar con " + shownLocation(location) + ": " + why, location);
        if (conn) PQfinish(conn);
        return nullptr;
    }
    PQsetErrorVerbosity(conn, PQERRORS_DEFAULT);
    // Server notices (a table that already exists) are no news for the station.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    return std::unique_ptr<PgConnection>(new PgConnection(conn, location));
}

ConnectionNames connectionNames(const std::string& location) {
    PQconninfoOption* given = PQconninfoParse(location.c_str(), nullptr);
    PQconninfoOption* defaults = PQconndefaults();
    const auto value = [](const PQconninfoOption* options, const char* key) -> std::string {
        for (const PQconninfoOption* o = options; o && o->keyword; ++o)
            if (std::strcmp(o->keyword, key) == 0 && o->val && *o->val) return o->val;
        return {};
    };
    ConnectionNames names;
    names.user = value(given, "user");
    if (names.user.empty()) names.user = value(defaults, "user");
    names.database = value(given, "dbname");
    if (names.database.empty()) names.database = value(defaults, "dbname");
    if (names.database.empty()) names.database = names.user;
    if (given) PQconninfoFree(given);
    if (defaults) PQconninfoFree(defaults);
    return names;
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::commandLater(const std::string& sql) {
    settle();
    pending_ = PQsendQuery(conn_, sql.c_str()) == 1;
}

PgResult PgConnection::commandCutAfterSending(const std::string& sql) {
    settle();
    if (PQsendQuery(conn_, sql.c_str()) != 1) return PgResult();
    ::shutdown(PQsocket(conn_), SHUT_RDWR);
    PgResult last;
    while (PGresult* r = PQgetResult(conn_)) last = PgResult(r);
    // An answer that was in before the cut is lost all the same: the cut
    // is made certain by reading the end of the connection.
    PQconsumeInput(conn_);
    if (broken()) return PgResult();
    return last;
}

void PgConnection::settle() {
    if (!pending_) return;
    pending_ = false;
    while (PGresult* r = PQgetResult(conn_)) PQclear(r);
}

const std::string* PgConnection::prepared(const std::string& sql, PgResult& failed) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        std::string name = "s" + std::to_string(statements_.size());
        PgResult made(PQprepare(conn_, name.c_str(), sql.c_str(), 0, nullptr));
        if (!made.ok()) {
            failed = std::move(made);
            return nullptr;
        }
        it = statements_.emplace(sql, name).first;
    }
    return &it->second;
}

PgResult PgConnection::run(const std::string& sql, const std::vector<PgParam>& params) {
    settle();
    cutIfDue();
    failedAhead_ = false;
    behind_ = behindSql_.empty() ? Behind::None : Behind::NotRun;
    PgResult failed;
    const std::string* name = prepared(sql, failed);
    if (!name) {
        behindSql_.clear();
        return failed;
    }
    if (!preparedPiped(ahead_, failed)) {
        // As the statement itself would have failed in the round trip.
        failedAhead_ = true;
        ahead_.clear();
        behindSql_.clear();
        return failed;
    }
    if (!preparedPiped(behindSql_, failed)) {
        behind_ = Behind::None;
        behindSql_.clear();
        return failed;
    }
    std::vector<std::string> numbers(params.size());
    std::vector<const char*> values(params.size());
    std::vector<int> lengths(params.size()), formats(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].isNumber) {
            numbers[i] = std::to_string(params[i].number);
            values[i] = numbers[i].c_str();
            lengths[i] = 0;
            formats[i] = 0;
        } else {
            values[i] = params[i].bytes.data() ? params[i].bytes.data() : "";
            lengths[i] = static_cast<int>(params[i].bytes.size());
            formats[i] = 1;
        }
    }
    if (!ahead_.empty() || !behindSql_.empty())
        return runPipelined(*name, static_cast<int>(params.size()), values.data(), lengths.data(), formats.data());
    return PgResult(PQexecPrepared(conn_, name->c_str(), static_cast<int>(params.size()), values.data(),
                                   lengths.data(), formats.data(), 1));
}

bool PgConnection::preparedPiped(std::vector<PgPiped>& piped, PgResult& failed) {
    for (PgPiped& statement : piped) {
        if (statement.sql.empty()) continue;
        const std::string* name = prepared(statement.sql, failed);
        if (!name) return false;
        statement.name = *name;
    }
    return true;
}

PgResult PgConnection::runPipelined(const std::string& name, int count, const char* const* values,
                                    const int* lengths, const int* formats) {
    const std::vector<PgPiped> ahead = std::move(ahead_);
    const std::vector<PgPiped> behind = std::move(behindSql_);
    ahead_.clear();
    behindSql_.clear();
    const bool cut = std::exchange(cutBehind_, false);
    if (PQenterPipelineMode(conn_) != 1) return PgResult();
    const auto sendPiped = [&](const PgPiped& statement) {
        if (statement.name.empty())
            return PQsendQueryParams(conn_, statement.text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
        std::vector<const char*> texts;
        for (const std::string& param : statement.params) texts.push_back(param.c_str());
        return PQsendQueryPrepared(conn_, statement.name.c_str(), static_cast<int>(texts.size()), texts.data(),
                                   nullptr, nullptr, 0) == 1;
    };
    bool sent = true;
    for (const PgPiped& statement : ahead) sent = sent && sendPiped(statement);
    sent = sent && PQsendQueryPrepared(conn_, name.c_str(), count, values, lengths, formats, 1) == 1;
    for (const PgPiped& statement : behind) sent = sent && sendPiped(statement);
    sent = sent && PQpipelineSync(conn_) == 1;
    if (sent && cut) {
        PQflush(conn_);
        ::shutdown(PQsocket(conn_), SHUT_RDWR);
    }
    // Each statement's answers end with a null; the sync's answer ends the
    // round trip. The first failure is the answer: the server skipped
    // every statement after it. The statements behind have their own.
    PgResult answer;
    bool failed = false;
    const std::size_t own = ahead.size();
    for (std::size_t n = 0; sent && n <= own + behind.size(); ++n) {
        PgResult last;
        while (PGresult* r = PQgetResult(conn_)) last = PgResult(r);
        if (failed) continue;
        failed = !last.ok();
        if (n < own) failedAhead_ = failed;
        if (n <= own && (failed || n == own)) answer = std::move(last);
        if (n > own && (failed || n == own + behind.size())) {
            behindAnswer_ = std::move(last);
            behind_ = Behind::Answered;
        }
    }
    if (sent)
        while (PGresult* r = PQgetResult(conn_)) PQclear(r);  // the sync's
    // The seam's cut loses the answers even when they were in before it:
    // reading the connection's end makes the loss certain.
    if (sent && cut) PQconsumeInput(conn_);
    PQexitPipelineMode(conn_);
    if (!sent || broken()) {
        // What the server did with the statements behind is unknown once
        // they may have reached it.
        if (!behind.empty()) behind_ = Behind::Lost;
        behindAnswer_ = PgResult();
        return PgResult();
    }
    return answer;
}

PgResult PgConnection::command(const std::string& sql) {
    settle();
    cutIfDue();
    failedAhead_ = false;
    if (ahead_.empty()) return PgResult(PQexec(conn_, sql.c_str()));
    // A text command takes the statements sent ahead in its own string.
    std::string text;
    for (const PgPiped& statement : ahead_) text += statement.text + ";";
    ahead_.clear();
    return PgResult(PQexec(conn_, (text + sql).c_str()));
}

void PgConnection::sendAhead(PgPiped statement) { ahead_.push_back(std::move(statement)); }

void PgConnection::sendBehind(std::vector<PgPiped> sql, bool cutAfterSending) {
    behindSql_ = std::move(sql);
    cutBehind_ = cutAfterSending;
}

PgResult PgConnection::takeBehind() {
    behind_ = Behind::None;
    return std::move(behindAnswer_);
}

bool PgConnection::dropAhead() {
    const bool any = !ahead_.empty();
    ahead_.clear();
    return any;
}

std::string PgConnection::literal(std::string_view text) {
    return escaped(PQescapeLiteral(conn_, text.data(), text.size()), "''");
}

bool PgConnection::cutIfDue() {
    // The test seam: the connection is cut under the statement about to be
    // sent, as a cable pulled mid-read would.
    if (!takesCuts_ || !cutDue()) return false;
    ::shutdown(PQsocket(conn_), SHUT_RDWR);
    return true;
}

bool PgConnection::broken() { return PQstatus(conn_) != CONNECTION_OK; }

bool PgConnection::transactionFailed() {
    settle();
    return PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

bool PgConnection::alive() {
    settle();
    lastLook_ = std::chrono::steady_clock::now();
    // What the server sent while the connection was idle (a session ended by
    // the server sends its reason, then closes) is read without waiting.
    for (int reads = 0; reads < 4 && !broken(); ++reads) {
        pollfd ready{PQsocket(conn_), POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) break;
        if (!PQconsumeInput(conn_)) return false;
    }
    while (PGnotify* n = PQnotifies(conn_)) {
        if (auto it = heard.find(n->relname); it != heard.end()) ++it->second;
        PQfreemem(n);
    }
    return !broken();
}

bool PgConnection::aliveLately() {
    if (!pending_ && !broken() && std::chrono::steady_clock::now() - lastLook_ < std::chrono::microseconds(50))
        return true;
    return alive();
}

std::int64_t PgConnection::backendPid() const { return PQbackendPID(conn_); }

std::string PgConnection::identifier(std::string_view name) {
    return escaped(PQescapeIdentifier(conn_, name.data(), name.size()), "\"\"");
}

std::string PgConnection::error() const {
    std::string why = PQerrorMessage(conn_);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    return maskSecrets(why, location_);
}

namespace {

IdlePool<PgConnection>& pool() {
    static IdlePool<PgConnection> instance(kPoolIdleMax);
    return instance;
}

}  // namespace

std::unique_ptr<PgConnection> takeConnection(const std::string& location, std::string& error) {
    // An idle connection the server ended meanwhile is dropped, not handed out.
    while (auto connection = pool().take([&](const PgConnection& idle) { return idle.location() == location; }))
        if (connection->alive()) return connection;
    return PgConnection::connect(location, error);
}

void giveConnection(std::unique_ptr<PgConnection> connection) {
    if (!connection || !connection->alive()) return;
    connection->dropAhead();
    const std::string location = connection->location();
    pool().give(
        std::move(connection), [&](const PgConnection& idle) { return idle.location() == location; },
        kPoolIdlePerLocation);
}

std::shared_ptr<PgConnection> sharedConnection(const std::string& location, std::string& error) {
    thread_local std::map<std::string, std::weak_ptr<PgConnection>> shared;
    std::weak_ptr<PgConnection>& slot = shared[location];
    if (std::shared_ptr<PgConnection> held = slot.lock(); held && held->alive()) return held;
    std::unique_ptr<PgConnection> taken = takeConnection(location, error);
    if (!taken) return nullptr;
    std::shared_ptr<PgConnection> connection(
        taken.release(), [](PgConnection* last) { giveConnection(std::unique_ptr<PgConnection>(last)); });
    slot = connection;
    return connection;
}

void drainConnections() { pool().drain(); }

}  // namespace platform::data
