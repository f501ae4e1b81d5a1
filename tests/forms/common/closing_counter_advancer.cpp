// Another station's Z closing advancing a closing counter: argv workdir,
// station, desk, closing number. Waits for a line on standard input, so that
// several start together, then advances once and prints what became of it:
// "advanced", "moved", "held" or "other".
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "forms/common/counters.h"
#include "records/data_catalogue.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = argv[1];
    context.station = argv[2];
    std::string go;
    std::getline(std::cin, go);
    using forms::common::AdvanceResult;
    const auto result = forms::common::advanceClosingCounter(context, std::atoi(argv[3]), argv[4]);
    const char* said = result == AdvanceResult::Advanced ? "advanced"
                       : result == AdvanceResult::Moved  ? "moved"
                       : result == AdvanceResult::Held   ? "held"
                                                         : "other";
    std::printf("%s\n", said);
    return 0;
}
