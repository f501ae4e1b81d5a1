// One connection to the PostgreSQL server of a data location, and the
// per-process pool the server store takes its connections from.
//
// Every connection carries TCP keep-alive and a user timeout on both ends, so
// that the server ends the session of a station whose computer vanished
// (power, cable) within about 15 s, and with it that station's locks.
// Statements are prepared once per connection and run with bound parameters
// only; results come back in binary form.
#pragma once

#include <locale.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform::data {

// A statement sent ahead of or behind a run() (PgConnection::sendAhead,
// sendBehind): its text, and where it runs often, the statement prepared
// once a connection that it is run as in that round trip (`sql`, with its
// text parameters), so that the server does not parse it at every call.
struct PgPiped {
    std::string text;
    std::string sql;  // empty: sent as `text`
    std::vector<std::string> params;
    std::string name;  // the prepared statement's, set by run()
    static PgPiped plain(std::string text) { return PgPiped{std::move(text), {}, {}, {}}; }
    // A statement without data, the same text every time.
    static PgPiped constant(std::string text) {
        std::string sql = text;
        return PgPiped{std::move(text), std::move(sql), {}, {}};
    }
};

// While one lives, libpq's own words on this thread are its English ones,
// whatever the station's locale: the few that tell a connection's failure
// where the server gave no SQLSTATE (server_refusal.h) read the same at
// start and once the windows set the station's Spanish locale.
class LibpqWordsInC {
public:
    LibpqWordsInC();
    ~LibpqWordsInC();
    LibpqWordsInC(const LibpqWordsInC&) = delete;
    LibpqWordsInC& operator=(const LibpqWordsInC&) = delete;

private:
    locale_t c_;
    locale_t before_;
};

// The login and the database a location connects as, libpq's defaults
// (PGUSER, the system user, PGDATABASE) where it names none.
struct ConnectionNames {
    std::string user;
    std::string database;
};
ConnectionNames connectionNames(const std::string& location);

// A bound parameter: bytes (bytea) or an integer (int8).
struct PgParam {
    std::string_view bytes;
    std::int64_t number = 0;
    bool isNumber = false;
    static PgParam blob(std::string_view b) { return PgParam{b, 0, false}; }
    static PgParam integer(std::int64_t n) { return PgParam{{}, n, true}; }
};

// A result, cleared when it goes out of scope.
class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : result_(result) {}
    ~PgResult();
    PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;

    bool ok() const;  // a command or rows
    int rows() const;
    std::string_view bytes(int row, int column) const;
    std::int64_t integer(int row, int column) const;  // int8, int4 or bool column
    // The SQLSTATE ("23505" unique violation, "42P01" missing table); "" when none.
    std::string state() const;
    std::string message() const;

private:
    pg_result* result_ = nullptr;
};

class PgConnection {
public:
    // Connects to `location`; nullptr with `error` set (password masked) when
    // it cannot: "no se pudo conectar con <location>: <libpq's words>", a
    // server's refusal among them as "<severity>:  <SQLSTATE>: <its text>".
    static std::unique_ptr<PgConnection> connect(const std::string& location, std::string& error);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // A prepared statement with bound parameters, binary results.
    PgResult run(const std::string& sql, const std::vector<PgParam>& params);
    // Text commands without parameters (BEGIN, COMMIT, DDL built from escaped names).
    PgResult command(const std::string& sql);
    // A text statement without parameters (its data, if any, escaped with
    // literal()) sent ahead of the next run() or command(), in that call's
    // round trip (libpq's pipeline mode): a unit's BEGIN, its id row, a
    // lock. A failure of one is that call's answer, and the statements
    // after it are not run; failedAhead() then tells it from the call's own.
    void sendAhead(std::string sql) { sendAhead(PgPiped::plain(std::move(sql))); }
    // As sendAhead(), run as its prepared statement where the round trip
    // is a run()'s (a command() sends its text).
    void sendAhead(PgPiped statement);
    // Forgets the statements not sent yet: true when there were some.
    bool dropAhead();
    bool failedAhead() const { return failedAhead_; }
    // Text statements without parameters sent behind the next run()'s own
    // statement, in its round trip: a unit's COMMIT with its proof and
    // notifications. They run only where every statement before them did;
    // their answer (the first that failed, else the last) is kept for
    // takeBehind(). `cutAfterSending` is the test seam that cuts the
    // connection once the round trip is sent, before any answer comes.
    void sendBehind(std::vector<PgPiped> sql, bool cutAfterSending);
    // What became of the statements sent behind the last run().
    enum class Behind { None, NotRun, Answered, Lost };
    Behind behind() const { return behind_; }
    PgResult takeBehind();
    // `text` as a quoted SQL literal.
    std::string literal(std::string_view text);
    // A text command sent without waiting for its answer, which the next
    // call on the connection takes first (a NOTIFY after a commit).
    void commandLater(const std::string& sql);
    // Test seam: a text command sent, then the connection cut before its
    // answer comes (the server goes on with it).
    PgResult commandCutAfterSending(const std::string& sql);
    // The connection ended (the server went away or ended the session).
    bool broken();
    // The open transaction failed: its commit would only roll it back.
    bool transactionFailed();
    // Reads what the server sent meanwhile without waiting; false when the
    // connection turned out to be gone.
    bool alive();
    // alive(), with the socket looked at no more often than every 50 µs: a
    // browse handing out a batch asks before every record, and a look is a
    // system call that cost a record half its time. A change another
    // station made is heard at most that much later, well within the time
    // its notification takes to arrive.
    bool aliveLately();
    // The server process serving this connection (no round trip).
    std::int64_t backendPid() const;
    // The test seam cutNextStatement() (fault_seams.h) taken by a call that
    // sends nothing (a file opened on a connection that checked its table):
    // the connection is cut, and true says so.
    bool cutIfDue();
    // The seam's cut is left to the data connections: a read or a write
    // failed by it is that file's, never the lock session's (which holds no
    // file's reads).
    void takeNoCuts() { takesCuts_ = false; }
    // `name` quoted as an identifier.
    std::string identifier(std::string_view name);
    // The last error, password masked.
    std::string error() const;
    const std::string& location() const { return location_; }

    // Tables whose layout this connection has checked (table -> record length and keys).
    std::unordered_map<std::string, std::string> checked;
    // Channels this connection listens on, with the notifications heard on each.
    std::unordered_map<std::string, std::uint64_t> heard;

private:
    PgConnection(pg_conn* conn, std::string location) : conn_(conn), location_(std::move(location)) {}
    // Takes the answers of a command sent without waiting.
    void settle();
    // The prepared statement of `sql`, prepared now when new; its name, or
    // empty with `failed` the answer.
    const std::string* prepared(const std::string& sql, PgResult& failed);
    // The statements sent ahead, then the prepared `name`, then those sent
    // behind, in one round trip.
    PgResult runPipelined(const std::string& name, int count, const char* const* values, const int* lengths,
                           const int* formats);

    pg_conn* conn_;
    std::string location_;
    bool takesCuts_ = true;  // takeNoCuts()
    bool pending_ = false;
    // The statements of the piped ones prepared; false with `failed` the answer.
    bool preparedPiped(std::vector<PgPiped>& piped, PgResult& failed);
    std::vector<PgPiped> ahead_;
    bool failedAhead_ = false;
    std::vector<PgPiped> behindSql_;
    bool cutBehind_ = false;
    Behind behind_ = Behind::None;
    PgResult behindAnswer_;
    std::chrono::steady_clock::time_point lastLook_{};
    std::unordered_map<std::string, std::string> statements_;
};

// Connections of one location kept between opens (a station opens and closes
// files all day). take() connects when none is idle. Two idle connections of
// a location are kept (a unit's for the next unit, and the one the stores
// shared while no file is open), so that a station holds its lock session
// and two data connections: the shared one and a unit's.
std::unique_ptr<PgConnection> takeConnection(const std::string& location, std::string& error);
void giveConnection(std::unique_ptr<PgConnection> connection);
void drainConnections();

// The data connection every store of `location` on this thread reads and
// writes through outside units and bulk scopes (libpq connections are not
// for two threads at once): made from the pool when the thread has none, or
// the one it had ended, and given back to the pool once no store holds it.
// nullptr with `error` set when none can be had.
std::shared_ptr<PgConnection> sharedConnection(const std::string& location, std::string& error);

}  // namespace platform::data
