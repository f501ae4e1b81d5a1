#include "tests/support/two_stations.h"

#include <libpq-fe.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/data/data_location.h"
#include "platform/data/file_location.h"
#include "platform/data/record_locks.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {
namespace {

// The local ports of the TCP sockets process `pid` holds open (its
// connections to the test server, which listens on loopback): the socket
// inodes among its descriptors, looked up in its network namespace's tables.
std::set<int> tcpPortsOf(pid_t pid) {
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::set<std::string> inodes;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator(proc / "fd", ec)) {
        const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
        if (target.rfind("socket:[", 0) == 0) inodes.insert(target.substr(8, target.size() - 9));
    }
    std::set<int> ports;
    for (const char* table : {"net/tcp", "net/tcp6"}) {
        std::ifstream in(proc / table);
        std::string line;
        std::getline(in, line);  // the column heads
        while (std::getline(in, line)) {
            // sl local_address rem_address st queues timer retransmits uid timeout inode
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            if (inodes.count(inode) == 0) continue;
            const auto colon = local.rfind(':');
            if (colon != std::string::npos) ports.insert(std::stoi(local.substr(colon + 1), nullptr, 16));
        }
    }
    return ports;
}

// Whether a session of the test's database still has a client on one of `ports`.
bool sessionOnPorts(const std::set<int>& ports) {
    const char* location = std::getenv("OSTREL_DATA");
    if (ports.empty() || location == nullptr) return false;
    std::string list;
    for (int port : ports) list += (list.empty() ? "" : ",") + std::to_string(port);
    PGconn* conn = PQconnectdb(location);
    bool found = false;
    if (PQstatus(conn) == CONNECTION_OK) {
        PGresult* r = PQexec(conn, ("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() "
                                    "AND client_port IN (" + list + ")").c_str());
        found = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
        PQclear(r);
    }
    PQfinish(conn);
    return found;
}

// Stops `child` where it is (SIGSTOP, seen in its state), so that it opens
// no connection more, and returns the ports of those it has; then kills it.
std::set<int> killHoldingPorts(ChildProcess& child) {
    std::set<int> ports;
    if (!child.started()) return ports;
    if (!testServer().empty() && ::kill(child.pid(), SIGSTOP) == 0) {
        const auto stat = "/proc/" + std::to_string(child.pid()) + "/stat";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            std::ifstream in(stat);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto close = text.rfind(')');  // "pid (name) STATE ...": stopped, or ended on its own
            if (close == std::string::npos || close + 2 >= text.size() ||
                std::string_view("TtZX").find(text[close + 2]) != std::string_view::npos ||
                std::chrono::steady_clock::now() > deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ports = tcpPortsOf(child.pid());
    }
    child.kill();
    return ports;
}

}  // namespace

std::string_view nameOf(StationProcess process) {
    return process == StationProcess::SameProcess ? "SameProcess" : "ChildProcess";
}

std::string processName(const ::testing::TestParamInfo<StationProcess>& info) {
    return std::string(nameOf(info.param));
}

platform::data::DataContext DataStation::data() const { return dataContext(folder_); }

OtherStation::OtherStation(StationProcess process, std::filesystem::path workdir, std::string station)
    : process_(process), workdir_(std::move(workdir)), station_(std::move(station)) {}

OtherStation::~OtherStation() { end(); }

// The child, started on first use.
ChildProcess& OtherStation::child() {
    if (!child_) {
        child_.emplace(
            std::vector<std::string>{(binaryDir() / "ostrel-test-other-station").string(), workdir_.string(), station_},
            ChildProcess::Options{.input = std::nullopt, .interactive = true});
        if (!child_->started()) throw std::runtime_error("ostrel-test-other-station did not start");
    }
    return *child_;
}

// One request to the child; its one-line answer.
std::string OtherStation::ask(const std::string& request) {
    if (!child().write(request + "\n")) throw std::runtime_error("the other station is gone");
    return child_->readLine();
}

std::string OtherStation::lock(std::string_view file, std::string_view key) {
    if (process_ == StationProcess::ChildProcess) return ask("lock " + std::string(file) + " " + std::string(key));
    if (!here_) here_ = std::make_unique<StationActions>(workdir_, station_);
    return here_->lock(file, key);
}

std::string OtherStation::writeInScope(std::string_view file, std::string_view key) {
    if (process_ == StationProcess::ChildProcess) return ask("scope " + std::string(file) + " " + std::string(key));
    if (!here_) here_ = std::make_unique<StationActions>(workdir_, station_);
    return here_->writeInScope(file, key);
}

void OtherStation::release() {
    if (process_ == StationProcess::ChildProcess) {
        if (child_) ask("release");
    } else if (here_) {
        here_->release();
    }
}

void OtherStation::startDrawing(int count, bool inUnits) {
    if (process_ == StationProcess::ChildProcess) {
        child().write((inUnits ? "unitdraw " : "draw ") + std::to_string(count) + "\n");  // answered when drawn()
        return;
    }
    drawing_ = std::thread([this, count, inUnits] {
        StationActions station(workdir_, station_);
        numbers_ = inUnits ? station.drawInUnits(count) : station.draw(count);
    });
}

std::vector<long> OtherStation::drawn() {
    if (process_ == StationProcess::ChildProcess) {
        std::vector<long> numbers;
        std::istringstream line(child_ ? child_->readLine() : "");
        for (long n; line >> n;) numbers.push_back(n);
        return numbers;
    }
    if (drawing_.joinable()) drawing_.join();
    return numbers_;
}

void OtherStation::startScript(std::string_view script) {
    if (process_ != StationProcess::ChildProcess)
        throw std::logic_error("a station running forms needs a process of its own");
    const auto file = workdir_ / (station_ + ".script");
    std::ofstream(file) << script;
    transcript_ = workdir_ / (station_ + ".out");
    const auto exe = (binaryDir() / "ostrel").string();
    script_.emplace(
        std::vector<std::string>{exe, "--workdir", workdir_.string(), "--station", station_, "--script", file.string()},
        ChildProcess::Options{.outputFile = transcript_, .quiet = true});
}

bool OtherStation::waitFor(std::string_view text) const {
    for (int i = 0; i < 400; ++i) {
        std::ifstream in(transcript_);
        std::stringstream all;
        all << in.rdbuf();
        if (all.str().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool OtherStation::waitForFile(std::string_view name) const {
    const std::filesystem::path file = workdir_ / name;
    for (int i = 0; i < 1200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(file);
}

bool someoneWaitsFor(const platform::data::DataContext& data, std::string_view file) {
    const platform::data::CatalogueEntry* entry = data.catalogue ? data.catalogue->find(file) : nullptr;
    std::string error;
    const auto path = entry ? platform::data::catalogueFilePath(data, *entry, error) : std::nullopt;
    if (!path) return false;
    // As a data file finds its locks: the server's by table name, the
    // system's by the file's path.
    const std::string location = data.location ? *data.location : platform::data::chooseDataLocation(std::nullopt);
    const bool onServer = platform::data::isServerLocation(location);
    const auto provider = data.locks            ? data.locks
                          : onServer            ? platform::data::serverLocks(location)
                                                : platform::data::systemLocks();
    std::error_code why;
    const auto locks =
        provider->forFile(onServer ? std::filesystem::path(platform::data::serverFileName(data, *entry, *path)) : *path,
                          why);
    if (!locks) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (locks->waiting() == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

int OtherStation::waitForEnd() { return script_ ? script_->wait() : -1; }

void OtherStation::end() {
    if (drawing_.joinable()) drawing_.join();
    here_.reset();
    std::set<int> ports;
    if (child_) ports = killHoldingPorts(*child_);
    child_.reset();
    if (script_) ports.merge(killHoldingPorts(*script_));
    script_.reset();
    // A server ends a killed station's sessions (and their locks) once it
    // reads the closed connections: a moment after the process is gone.
    // Waited for until no session of the test's database has its client on
    // one of the killed station's ports (a script that ended on its own
    // released what it held and closed its sessions itself).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sessionOnPorts(ports) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace ostrel::testing
