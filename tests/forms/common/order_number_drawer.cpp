// Another station drawing order numbers through the counters helper: argv
// workdir, station, draws. Prints each number drawn, one per line; a draw
// that gives no number is tried again.
#include <cstdio>
#include <cstdlib>

#include "forms/common/counters.h"
#include "records/data_catalogue.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    platform::data::DataContext context;
    context.catalogue = records::dataCatalogue();
    context.workdir = argv[1];
    context.station = argv[2];
    const int draws = std::atoi(argv[3]);
    for (int drawn = 0; drawn < draws;) {
        const auto draw = forms::common::drawCounter(context, forms::common::CounterKind::Order);
        if (draw.result != forms::common::DrawResult::Drawn && draw.result != forms::common::DrawResult::HeldElsewhere &&
            draw.result != forms::common::DrawResult::NotRewritten)
            return 1;
        if (!draw.drawn()) continue;
        std::printf("%s\n", draw.number.c_str());
        ++drawn;
    }
    return 0;
}
