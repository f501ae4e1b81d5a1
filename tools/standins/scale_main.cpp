// Stand-in for "PESAJE01.BAT" to "PESAJE03.BAT", which ask the desk's scale
// and write its weight into "BALANZA0n\PESO.TXT" under the working folder.
// The answers come from "BALANZA0n\RESPUESTAS.TXT", one per run, taken from
// its first line and removed: five digits are the weight (2 integer and 3
// decimal digits), "VACIO" writes a blank answer, and with no answer left (or
// no file) nothing is written, as a scale that does not answer.
// Usage: ostrel-standin-scale --workdir DIR --desk 01. Exit value 0, 1 for a
// bad command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths/paths.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "--workdir" || std::string(argv[3]) != "--desk") {
        std::fprintf(stderr, "uso: ostrel-standin-scale --workdir DIR --desk 01\n");
        return 1;
    }
    const std::string desk = argv[4];
    if (desk != "01" && desk != "02" && desk != "03") return 1;
    const auto paths = platform::data::StationPaths::make(argv[2], "BALANZA");
    const auto answersFile = paths.map("BALANZA" + desk + "\\RESPUESTAS.TXT");
    const auto weightFile = paths.map("BALANZA" + desk + "\\PESO.TXT");
    std::vector<std::string> answers;
    {
        std::ifstream in(answersFile.path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            answers.push_back(line);
        }
    }
    if (answers.empty()) return 0;
    std::ofstream out(weightFile.path, std::ios::binary | std::ios::trunc);
    if (answers.front() != "VACIO") out << answers.front() << "\r\n";
    std::ofstream rest(answersFile.path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 1; i < answers.size(); ++i) rest << answers[i] << "\r\n";
    return 0;
}
