// A network that dies without a sound, for the stations of a test: a proxy
// on loopback between the stations and the test server that can cut one
// connection as a dead cable would. The server side is closed, so the
// server ends that session and frees the locks it held, as it does once its
// keep-alive gives up on a station that vanished; the station side stays
// open and hears nothing, ever, so the station's look at its socket finds
// it as healthy as before. What the station sends on it afterwards goes
// unanswered and the connection is reset, as the station's own TCP user
// timeout would end it (here at once rather than after 10 s).
//
//   DeadNetwork network;                      // forwards to the test server
//   setenv("OSTREL_DATA", network.through(location).c_str(), 1);
//   ... stations connect through it ...
//   network.silence(clientPort);              // pg_stat_activity.client_port
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::testing {

class DeadNetwork {
public:
    // Forwards to the test server (OSTREL_TEST_PG).
    DeadNetwork();
    ~DeadNetwork();
    DeadNetwork(const DeadNetwork&) = delete;
    DeadNetwork& operator=(const DeadNetwork&) = delete;

    // `location` (a database of the test server) reached through the proxy.
    std::string through(const std::string& location) const;
    // The connection whose server side leaves from local port `serverSidePort`
    // (the server's pg_stat_activity.client_port) dies silently; false when
    // no connection of the proxy leaves from that port.
    bool silence(int serverSidePort);

private:
    struct Link {
        int station = -1;
        int server = -1;
        int serverSidePort = 0;
        bool silent = false;
    };
    void run();
    void accept();
    // Moves what one side sent to the other; false once the link is over.
    bool forward(Link& link, bool fromStation);
    void wake();

    std::string host_;
    int serverPort_ = 0;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::vector<Link> links_;  // the proxy's thread's own
    std::mutex mutex_;
    std::condition_variable answered_;
    int asked_ = 0;      // a port to silence, under mutex_
    int answer_ = -1;    // -1 none yet, 0 not found, 1 silenced
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace ostrel::testing
