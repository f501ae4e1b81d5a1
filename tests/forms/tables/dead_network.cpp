/*
 * Relays connections between stations and the test server on a thread of its own: each accepted
 * station is paired with a new server connection, and bytes are copied both ways until one side
 * ends. While it runs, that thread alone touches the links. Callers leave their wishes in fields
 * under the mutex and write to the wake pipe, which brings the thread out of poll: silence()
 * leaves a port and waits for the answer, the destructor sets the stop flag and joins. through()
 * rewrites a location to lead to the proxy.
 */
#include "tests/forms/tables/dead_network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

namespace {

// The host and port of a location "postgresql://user@host:port[/database]".
void hostAndPort(const std::string& location, std::string& host, int& port, std::size_t& from, std::size_t& to) {
    const auto scheme = location.find("://");
    const auto at = location.find('@', scheme == std::string::npos ? 0 : scheme + 3);
    from = at != std::string::npos ? at + 1 : (scheme == std::string::npos ? 0 : scheme + 3);
    to = location.find('/', from);
    if (to == std::string::npos) to = location.size();
    const std::string hostPort = location.substr(from, to - from);
    const auto colon = hostPort.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("test server without a port: " + location);
    host = hostPort.substr(0, colon);
    port = std::stoi(hostPort.substr(colon + 1));
}

int localPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    // 0 on failure, which matches no request: asked_ at 0 means that nothing is asked.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

bool sendAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE, which would end the whole test process.
        const ssize_t sent = ::send(fd, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// Closed with a reset, as a connection the peer's timeout gave up on.
void reset(int fd) {
    // Linger on with zero seconds makes close send a reset instead of the usual orderly end.
    const linger abort{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close(fd);
}

}  // namespace

DeadNetwork::DeadNetwork() {
    std::size_t from = 0, to = 0;
    hostAndPort(testServer(), host_, serverPort_, from, to);
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one; localPort reads it back after the bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("proxy: ") + std::strerror(errno));
    port_ = localPort(listener_);
    // Started last, as run() uses the listener and the wake pipe from its first round.
    thread_ = std::thread([this] { run(); });
}

DeadNetwork::~DeadNetwork() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    // The thread polls these descriptors, so they are closed only once it has ended.
    thread_.join();
    for (const Link& link : links_) {
        if (link.station >= 0) ::close(link.station);
        if (link.server >= 0) ::close(link.server);
    }
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string DeadNetwork::through(const std::string& location) const {
    std::string host;
    int port = 0;
    std::size_t from = 0, to = 0;
    hostAndPort(location, host, port, from, to);
    return location.substr(0, from) + "127.0.0.1:" + std::to_string(port_) + location.substr(to);
}

bool DeadNetwork::silence(int serverSidePort) {
    std::unique_lock lock(mutex_);
    asked_ = serverSidePort;
    // Cleared before the wake, so that an earlier answer cannot end the wait below. When the
    // answer is 1, the thread has already closed the server side.
    answer_ = -1;
    lock.unlock();
    wake();
    lock.lock();
    answered_.wait(lock, [this] { return answer_ >= 0; });
    return answer_ == 1;
}

void DeadNetwork::wake() { (void)!::write(wake_[1], "w", 1); }

void DeadNetwork::accept() {
    const int station = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (station < 0) return;
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(serverPort_));
    // The host must be a numeric IPv4 address, as inet_pton looks up no names. On a failure here
    // the station is closed too and no link is made.
    if (server < 0 || ::inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1 ||
        ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (server >= 0) ::close(server);
        ::close(station);
        return;
    }
    const int on = 1;
    ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(station, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    links_.push_back(Link{station, server, localPort(server), false});
}

bool DeadNetwork::forward(Link& link, bool fromStation) {
    char buffer[65536];
    const int from = fromStation ? link.station : link.server;
    const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) return true;
    // An end from either side finishes the whole link; there is no half-closed state.
    if (got <= 0) return false;
    // Nothing answers on a dead network: the station's timeout ends it.
    if (link.silent) return false;
    return sendAll(fromStation ? link.server : link.station, buffer, got);
}

void DeadNetwork::run() {
    for (;;) {
        // Built anew each round: two fixed entries, then two for each link, so link i is at 2 + 2i
        // and 3 + 2i. A silenced link's server is -1, an entry poll skips.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Link& link : links_) {
            watched.push_back({link.station, POLLIN, 0});
            watched.push_back({link.server, static_cast<short>(link.server >= 0 ? POLLIN : 0), 0});
        }
        if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) return;
        if (watched[0].revents) {
            char drained[64];
            (void)!::read(wake_[0], drained, sizeof drained);
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            if (asked_ != 0) {
                answer_ = 0;
                for (Link& link : links_)
                    if (!link.silent && link.serverSidePort == asked_) {
                        ::close(link.server);
                        link.server = -1;
                        link.silent = true;
                        answer_ = 1;
                    }
                asked_ = 0;
                answered_.notify_all();
            }
            continue;  // the links changed: watched again
        }
        // Finished links are only marked in this pass, since erasing one would shift the links
        // against their entries in watched.
        std::vector<bool> over(links_.size(), false);
        for (std::size_t i = 0; i < links_.size(); ++i) {
            const pollfd& station = watched[2 + 2 * i];
            const pollfd& server = watched[3 + 2 * i];
            if (station.revents && !forward(links_[i], true)) over[i] = true;
            if (!over[i] && server.revents && !forward(links_[i], false)) over[i] = true;
        }
        // From the back, so an erase does not move the links still to be looked at.
        for (std::size_t i = links_.size(); i-- > 0;) {
            if (!over[i]) continue;
            if (links_[i].silent) reset(links_[i].station);
            else ::close(links_[i].station);
            if (links_[i].server >= 0) ::close(links_[i].server);
            links_.erase(links_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Last, because a link added earlier would have no entries in this round's watched.
        if (watched[1].revents) accept();
    }
}

}  // namespace ostrel::testing
