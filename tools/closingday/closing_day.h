// A large desk-day for the closing's speed figures: desk 01, the desk closed,
// with its documents and their lines, two other desks' documents, the
// desk's expenses, payments on account of every desk, open orders, users and
// waiters, desk 01's money count and audit records of desks 01 and 02,
// written into a data folder whose catalogue files exist.
#pragma once

#include "platform/data/data_context.h"

namespace tools::closingday {

struct Size {
    int documents = 1000;       // on desk 01
    int linesPerDocument = 8;   // 8,000 lines
    int otherDocuments = 1000;  // on each of desks 02 and 03
    int expenses = 300;
    int audits = 200;         // on desks 01 and 02, a tenth set aside ("*")
    int receivables = 20000;  // a tenth of them on desk 01, half of those open
    int openOrders = 300;
    int users = 150;
    int waiters = 30;
};

// The single product the waiters' sub-report counts ("P0001") is on every
// fourth line. The station's records come too: desks 01 to 03 ("CAJA 01" ...,
// desk 01's report printer 001 and its fiscal printer 010, a "BIXOLON 350"),
// the printers and the company. Desk 02's next document number follows its
// documents, so that another station can go on issuing there.
void write(const platform::data::DataContext& data, const Size& size);

// The desk record of `desk` as written (every switch "0" but the closing
// report's sections, the expenses off the computer total).
std::string deskRecord(int desk);
// The company record as written.
std::string companyRecord();

// `lines` document lines of earlier closings in HISTORICO-R, written in
// one bulk scope without holding them all in memory.
void writeHistory(const platform::data::DataContext& data, long long lines);

}  // namespace tools::closingday
