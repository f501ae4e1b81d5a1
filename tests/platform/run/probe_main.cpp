// A small program the runner tests start in place of a station's programs:
//   echo ARGS...          prints the working folder and each argument on a line
//   fds FILE              writes the numbers of its open descriptors to FILE
//   slow MS FILE TEXT     waits MS milliseconds, then writes TEXT to FILE
#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "echo") {
        std::printf("cwd=%s\n", std::filesystem::current_path().c_str());
        for (int i = 2; i < argc; ++i) std::printf("%s\n", argv[i]);
        return 0;
    }
    if (mode == "fds" && argc == 3) {
        DIR* dir = ::opendir("/proc/self/fd");
        if (dir == nullptr) return 2;
        std::string list;
        while (const dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.' || std::atoi(e->d_name) == ::dirfd(dir)) continue;
            list += std::string(e->d_name) + "\n";
        }
        ::closedir(dir);
        std::ofstream(argv[2]) << list;
        return 0;
    }
    if (mode == "slow" && argc == 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        std::ofstream(argv[3]) << argv[4];
        return 7;
    }
    return 1;
}
