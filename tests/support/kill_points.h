// Kill tests of one business operation: the test runs itself again as a
// child process over a prepared folder, and the child runs the operation and
// is killed (SIGKILL, as a station dies) at one point of a table: before the
// operation's first write, after its n-th write inside a unit or its n-th
// unit's commit (the data layer's test seam counts them), or once the
// operation has returned. The parent
// then checks the files and goes on with the next operation.
//
//   TEST_P(KilledIssue, ...) {
//       if (const auto child = ostrel::testing::killChild()) return runIssue(child->workdir);  // in the child
//       for (const KillPoint& point : ostrel::testing::killPoints()) {
//           prepare(folder);
//           const KillEnd end = ostrel::testing::runKilled(folder.path(), point);
//           if (end == KillEnd::Completed) ... the point lies past the operation's last write ...
//           check(folder);
//       }
//   }
//
// The table is "before", the writes of killAtWrites (every one on the
// embedded engine, 4 spread over them on a server, 100 drawn at random with
// OSTREL_LONG_RUNS=1), every commit, then "after the operation".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"

namespace ostrel::testing {

struct KillPoint {
    enum class Kind { BeforeWrites, AfterWrite, AfterCommit, AfterOperation };
    Kind kind = Kind::AfterWrite;
    // AfterWrite: the write made inside a unit (1 = the first); AfterCommit:
    // the unit committed (1 = the first).
    int count = 0;
    std::string name() const;
};

// In the child: the folder it works on (the data layer was armed by the
// parent through the environment; BeforeWrites dies here).
struct KillChild {
    std::filesystem::path workdir;
    KillPoint point;
};
std::optional<KillChild> killChild();
// In the child, once the operation has returned: dies at AfterOperation,
// ends normally (status 0) otherwise.
[[noreturn]] void endKillChild(const KillChild& child);

enum class KillEnd { Killed, Completed, Failed };

// Runs the current test in a child over `workdir`, killed at `point`. The
// child's log and output go to `workdir`/kill-child.log.
KillEnd runKilled(const std::filesystem::path& workdir, const KillPoint& point);

// Whether the long form runs (OSTREL_LONG_RUNS=1).
bool longRuns();

// The long form's points: 100 writes drawn at random in 1..`writes`, the
// seed logged so that a failure can be run again (OSTREL_KILL_SEED).
std::vector<KillPoint> randomKillPoints(int writes, int count = 100);

// Kills a child after each write of an operation that makes `writes` writes
// inside its units, through `killAt`, and checks that the count is right (a
// child let go past the last write completes). The table: every write on the
// embedded engine; on a server, where each kill costs a session and a folder
// loaded anew, the first, the last and 2 spread between them; with
// OSTREL_LONG_RUNS=1, 100 drawn at random (randomKillPoints) on either.
void killAtWrites(int writes, const std::function<KillEnd(const KillPoint&)>& killAt);

// The write points killAtWrites kills at in CI (1-based, rising).
std::vector<int> writePoints(int writes);

// For a table of kill tests with one test a write: whether the test that
// kills after write `write` of an operation's `writes` runs (every one on the
// embedded engine and in the long form, writePoints' on a server). The
// tests of its commits and of "before" and "after" always run.
bool killsAtWrite(int write, int writes);

// 1 to `count` when there are at most `most`, else `most` of them spread
// evenly with the first and the last among them (1-based, rising).
std::vector<int> spreadPoints(int count, int most);

// The kill test of an operation that must leave its files exactly as they
// were or exactly as a whole run leaves them. Run from the test's body, in
// the parent and in the child alike: in the child it runs the operation
// over the child's folder and ends the child; in the parent it takes the
// files before and after a whole run in a folder of its own, then for every
// point (before, the writes of killAtWrites, each of `commits` commits,
// after) prepares a folder, kills a child
// there, checks that `files` are as before or as after, and runs `next`
// (the next operation, with its own checks; `whole`: the killed one took).
struct WholeOrNothing {
    std::function<void(const platform::data::DataContext&)> prepare;
    std::function<void(const platform::data::DataContext&)> run;
    std::vector<std::string_view> files;
    int writes = 0;
    int commits = 1;
    std::function<void(const platform::data::DataContext&, bool whole)> next;
};
void killAtEveryPoint(const WholeOrNothing& test);

// The fixture's files: `name` made anew with `records` (blank-padded to the
// record length), and every record of a file in primary-key order (none
// when it cannot be opened).
void loadRecords(const platform::data::DataContext& data, std::string_view name,
                 const std::vector<std::string>& records);
std::vector<std::string> allRecords(const platform::data::DataContext& data, std::string_view name);
// allRecords of each of `names`, by file name.
using Files = std::map<std::string, std::vector<std::string>>;
Files filesOf(const platform::data::DataContext& data, const std::vector<std::string_view>& names);
// One more record written into `name` (which must exist).
void addRecord(const platform::data::DataContext& data, std::string_view name, const std::string& record);

}  // namespace ostrel::testing
