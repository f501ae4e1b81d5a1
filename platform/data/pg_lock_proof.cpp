// The lock proof as a function of the server: its definition, its call in a
// unit's COMMIT, the answer that names the locks gone, and the look and the
// making of the function.
#include "platform/data/pg_lock_proof.h"

#include <unistd.h>

#include <mutex>
#include <random>
#include <string_view>

namespace platform::data {

namespace {

// What the function raises when a lock is gone, followed by the indexes of
// the locks gone ("0,2"). A function in SQL raises no error of its own: the
// text cast to a number fails, quoting it, and with it the statement and the
// rest of the query string, the COMMIT included.
constexpr std::string_view kLockGone = "ostrel: bloqueo perdido ";
constexpr std::string_view kLockGoneState = "22P02";  // invalid_text_representation

constexpr std::string_view kSignature = "ostrel_lock_proof(int8[],int8[],int8[])";

// The arguments: the locks' two keys and the token of the session that took
// each. Both are asked of the lock manager, one key at a time, without
// reading the lock table whole (pg_locks gathers every lock of the server):
//   - a shared try of the token, which the session holds exclusively for
//     its life, is refused while the session lives and granted only once it
//     is gone (a later session under the same process id holds another
//     token);
//   - a shared try of the lock itself is refused while a session holds it,
//     granted when nobody does.
// A lock is proved when both are refused: the session that was granted it
// lives, and the lock is still held; the session lets go of it only when
// the station lets the table go (after the proof is withdrawn), or by
// ending itself (lock_proofs.h), so the holder is that session. A try
// granted is a lock of the transaction: the proof then fails, and the
// rollback lets it go; a proof that holds takes nothing. Left open is the
// instant a session ends in: it lets go of its locks one part of the lock
// table after another, and a station taking the table's lock in that
// instant may find it free while the token still reads held; the COMMIT's
// flush leaves the same instant open (pg_unit.cpp).
std::string body() {
    // A function in SQL is planned at every call: the body is kept to one
    // scan of the arrays' subscripts, which plans fastest.
    return "\nSELECT coalesce(('" + std::string(kLockGone) +
           "' || string_agg((i - 1)::text, ','))::int4 IS NULL, true)\n"
           "FROM pg_catalog.generate_subscripts($1, 1) AS i\n"
           "WHERE pg_catalog.pg_try_advisory_xact_lock_shared($3[i])\n"
           "   OR pg_catalog.pg_try_advisory_xact_lock_shared($1[i]::int4, $2[i]::int4)\n";
}

std::string definition() {
    return "CREATE OR REPLACE FUNCTION ostrel_lock_proof(int8[], int8[], int8[]) RETURNS boolean "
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
           array(looks, &HeldLook::item, "int8[]") + "," + array(looks, &HeldLook::ownToken, "int8[]") + ")";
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

bool takeSessionToken(PgConnection& conn, std::int64_t& token) {
    static std::mt19937_64 draw{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}() ^
                                static_cast<std::uint64_t>(::getpid())};
    static std::mutex drawing;
    for (int tries = 0; tries < 8; ++tries) {
        {
            std::lock_guard lock(drawing);
            token = static_cast<std::int64_t>(draw());
        }
        PgResult r = conn.run("SELECT pg_catalog.pg_try_advisory_lock($1::int8)", {PgParam::integer(token)});
        if (!r.ok() || r.rows() != 1) return false;
        if (r.integer(0, 0) != 0) return true;
    }
    return false;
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
