// The lock proof as a function of the server: its definition, its call in a
// unit's COMMIT, the answer that names the locks gone, and the look and the
// making of the function.
#include "platform/data/pg_lock_proof.h"

#include <string_view>

namespace platform::data {

namespace {

// The instant a session's backend started, in microseconds since 1970, from
// its row of the server's activity: the lock session reads its own once, the
// proof compares it with the holder's. The same expression on both sides,
// so the two are computed alike on every server version.
std::string startOf(std::string_view column) {
    return "(extract(epoch FROM " + std::string(column) + ") * 1000000)::int8";
}

// What the function raises when a lock is gone, followed by the indexes of
// the locks gone ("0,2"). A function in SQL raises no error of its own: the
// text cast to a number fails, quoting it, and with it the statement and the
// rest of the query string, the COMMIT included.
constexpr std::string_view kLockGone = "ostrel: bloqueo perdido ";
constexpr std::string_view kLockGoneState = "22P02";  // invalid_text_representation

constexpr std::string_view kSignature = "ostrel_lock_proof(int8[],int8[],int4[],int8[])";

// The arguments: the locks' two keys, and the process id and start of the
// session that took each. A process serves one database: its id names the
// lock's database too.
std::string body() {
    return "\nSELECT CASE WHEN g.gone IS NULL THEN true ELSE ('" + std::string(kLockGone) +
           "' || g.gone)::int4 IS NULL END\n"
           "FROM (SELECT string_agg((p.n - 1)::text, ',' ORDER BY p.n) AS gone\n"
           "      FROM unnest($1, $2, $3, $4) WITH ORDINALITY AS p(space, item, pid, started, n)\n"
           "      WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_locks l\n"
           "                        WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 2\n"
           "                          AND l.classid = p.space::int4::oid AND l.objid = p.item::int4::oid\n"
           "                          AND l.pid = p.pid)\n"
           "         OR NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_get_activity(p.pid) a\n"
           "                        WHERE " +
           startOf("a.backend_start") + " = p.started)) AS g\n";
}

std::string definition() {
    return "CREATE OR REPLACE FUNCTION ostrel_lock_proof(int8[], int8[], int4[], int8[]) RETURNS boolean "
           "LANGUAGE sql AS $ostrel$" +
           body() + "$ostrel$";
}

std::string array(const std::vector<HeldLook>& looks, std::int64_t HeldLook::*field, std::string_view type) {
    std::string text = "'{";
    for (std::size_t i = 0; i < looks.size(); ++i) text += (i ? "," : "") + std::to_string(looks[i].*field);
    return text + "}'::" + std::string(type);
}

}  // namespace

// The values are this process's own numbers.
std::string lockProofCall(const std::vector<HeldLook>& looks) {
    return "SELECT ostrel_lock_proof(" + array(looks, &HeldLook::space, "int8[]") + "," +
           array(looks, &HeldLook::item, "int8[]") + "," + array(looks, &HeldLook::ownSession, "int4[]") + "," +
           array(looks, &HeldLook::ownStart, "int8[]") + ")";
}

std::vector<std::size_t> locksGone(const PgResult& r) {
    std::vector<std::size_t> lost;
    const std::string message = r.message();
    const auto at = message.find(kLockGone);
    if (r.state() != kLockGoneState || at == std::string::npos) return lost;
    // The server quotes the text in its own language's marks: the indexes
    // end at the first character that is neither a digit nor a comma.
    std::size_t n = 0;
    bool digits = false;
    for (const char c : message.substr(at + kLockGone.size())) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<std::size_t>(c - '0');
            digits = true;
        } else {
            if (digits) lost.push_back(n);
            n = 0;
            digits = false;
            if (c != ',') break;
        }
    }
    if (digits) lost.push_back(n);
    return lost;
}

bool sessionStart(PgConnection& conn, std::int64_t& start) {
    PgResult r = conn.run("SELECT " + startOf("backend_start") +
                              " FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid())",
                          {});
    if (!r.ok() || r.rows() != 1) return false;
    start = r.integer(0, 0);
    return start != 0;
}

bool lookAtLockProof(PgConnection& conn, LockProofLook& look, PgResult& failed) {
    PgResult r = conn.run(
        "SELECT f.oid IS NOT NULL, coalesce(p.prosrc = $1::text, false), "
        "coalesce(pg_catalog.has_function_privilege(f.oid, 'EXECUTE'), false), "
        "pg_catalog.quote_ident(current_user), pg_catalog.quote_ident(coalesce((SELECT n.nspname FROM "
        "pg_catalog.pg_namespace n WHERE n.oid = p.pronamespace), pg_catalog.current_schema(), 'public')) "
        "FROM (SELECT pg_catalog.to_regprocedure($2::text) AS oid) AS f "
        "LEFT JOIN pg_catalog.pg_proc p ON p.oid = f.oid",
        {PgParam::blob(body()), PgParam::blob(kSignature)});
    if (!r.ok() || r.rows() != 1) {
        failed = std::move(r);
        return false;
    }
    look.exists = r.integer(0, 0) != 0;
    look.current = r.integer(0, 1) != 0;
    look.callable = r.integer(0, 2) != 0;
    look.login = std::string(r.bytes(0, 3));
    look.schema = std::string(r.bytes(0, 4));
    return true;
}

bool makeLockProof(PgConnection& conn, PgResult& failed) {
    LockProofLook look;
    if (!lookAtLockProof(conn, look, failed)) return false;
    if (look.current) return true;
    PgResult made = conn.command(definition());
    if (made.ok()) return true;
    failed = std::move(made);
    return false;
}

}  // namespace platform::data
