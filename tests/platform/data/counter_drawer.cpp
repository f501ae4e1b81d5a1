// Another station drawing numbers from the counter file: argv workdir,
// station, draws. Prints each number drawn, one per line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data/indexed_file.h"
#include "records/data_catalogue.h"

using namespace platform::data;

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = argv[1];
    context.station = argv[2];
    int draws = std::atoi(argv[3]);
    for (int drawn = 0; drawn < draws;) {
        IndexedFile counters(context, "CONSECUTIVOS");
        if (!counters.open(OpenMode::Update).ok()) return 1;
        std::copy_n("01", 2, counters.area().begin() + 1);
        if (!counters.read().ok()) return 1;  // read without lock, as the programs do
        long number = std::stol(std::string(counters.record().substr(3, 8))) + 1;
        std::string digits = std::to_string(number);
        digits.insert(0, 8 - digits.size(), '0');
        std::copy(digits.begin(), digits.end(), counters.area().begin() + 3);
        FileOutcome o = counters.rewrite();
        counters.close();
        if (!o.ok()) continue;  // never take a number from a record not rewritten
        std::printf("%ld\n", number);
        ++drawn;
    }
    return 0;
}
