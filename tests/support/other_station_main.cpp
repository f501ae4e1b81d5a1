// ostrel-test-other-station WORKDIR STATION: the other station of the
// multi-process tests (tests/support/two_stations.h) in a process of its
// own. Reads one request a line from standard input and answers one line:
//   lock FILE KEY  -> the status of the locking read (a granted lock is kept)
//   scope FILE KEY -> the status of a write inside a bulk scope kept open
//   release        -> "ok", every kept scope committed and lock let go
//   draw N         -> the N numbers drawn, separated by blanks
//   unitdraw N     -> the same, each drawn inside a unit of work of four
//                     writes (StationActions::drawInUnits)
// It ends at the end of its input, or when it is killed.
#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/station_actions.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ostrel-test-other-station WORKDIR STATION\n";
        return 2;
    }
    ostrel::testing::StationActions station(argv[1], argv[2]);
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream request(line);
        std::string verb;
        request >> verb;
        if (verb == "lock") {
            std::string file, key;
            request >> file;
            std::getline(request >> std::ws, key);
            std::cout << station.lock(file, key) << std::endl;
        } else if (verb == "scope") {
            std::string file, key;
            request >> file;
            std::getline(request >> std::ws, key);
            std::cout << station.writeInScope(file, key) << std::endl;
        } else if (verb == "release") {
            station.release();
            std::cout << "ok" << std::endl;
        } else if (verb == "draw" || verb == "unitdraw") {
            int count = 0;
            request >> count;
            std::string numbers;
            for (long n : verb == "draw" ? station.draw(count) : station.drawInUnits(count))
                numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
            std::cout << numbers << std::endl;
        } else {
            std::cout << "error: " << line << std::endl;
        }
    }
    return 0;
}
