// A large desk-day for the closing's speed figures: desk 01, the desk closed,
// with its documents and their lines, two other desks' documents, the
// desk's expenses, payments on account of every desk, open orders, users and
// waiters, desk 01's money count and audit records of desks 01 and 02,
// written into a data folder whose catalogue files exist.
#pragma once

#include <string>
#include <vector>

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

// A dated history for the reports over the history files: `days` days from
// 1 January 2026 (months of 30 days, years of 360), each day one closing
// (numbered from 1) of `headersPerDay` HISTORICO-T headers, their desks
// taken in turn from `deskCycle` and numbered from 1 on each desk, every
// 50th annulled ("A"), the others paid ("C"), stamped 08:00 to 21:59; each
// header with `linesPerHeader` HISTORICO-R lines of the products
// "P0000".."P<products - 1>" (1.500 at 10.05, tax 16 %), dated with their
// header; and `detallesPerYear` DETALLES movements of those products spread
// over the days (entries 31, exits 32, a few of kind 33 and a few annulled).
// Each file is written in one bulk scope, record by record, never held in
// memory whole.
struct DatedHistory {
    std::vector<int> deskCycle = {1, 2, 3};
    int days = 360;
    int headersPerDay = 1000;
    int linesPerHeader = 8;
    int products = 2000;
    int detallesPerYear = 0;

    long long headers() const { return static_cast<long long>(days) * headersPerDay; }
    long long lines() const { return headers() * linesPerHeader; }
    long long detalles() const { return static_cast<long long>(detallesPerYear) * days / 360; }
};

void writeDatedHistory(const platform::data::DataContext& data, const DatedHistory& history);

// The history's product code of `n` ("P0042") and its date of `day`, counted
// from 0 on 1 January 2026 (YYYYMMDD).
std::string historyProductCode(int n);
std::string historyDate(int day);

}  // namespace tools::closingday
