// A large desk-day for the closing's speed figures: desk 01, the desk closed,
// with its documents and their lines, two other desks' documents, the
// desk's expenses, payments on account of every desk, open orders, users and
// waiters, written into a data folder whose catalogue files exist.
#pragma once

#include "platform/data/data_context.h"

namespace tools::closingday {

struct Size {
    int documents = 1000;       // on desk 01
    int linesPerDocument = 8;   // 8,000 lines
    int otherDocuments = 1000;  // on each of desks 02 and 03
    int expenses = 300;
    int receivables = 20000;  // a tenth of them on desk 01, half of those open
    int openOrders = 300;
    int users = 150;
    int waiters = 30;
};

// The single product the waiters' sub-report counts ("P0001") is on every
// fourth line.
void write(const platform::data::DataContext& data, const Size& size);

}  // namespace tools::closingday
