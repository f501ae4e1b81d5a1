// Small desk-days for the Z transfer's tests (z_transfer_test.cpp, the kill
// test and its child program): dated documents with their lines, expenses,
// receivables, counts and audit records, built from the desk-day helpers,
// the Z of desk 01 as the tests run it, and the data files read back whole.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/closing/z_transfer.h"
#include "forms/common/counters.h"
#include "platform/data/indexed_file.h"
#include "records/auditorias.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "tests/forms/closing/desk_day.h"

namespace zfixture {

using records::Record;

// The Z of desk 01 with the number its counter holds, run by CARMEN ROJAS on
// 20261214.
inline forms::closing::ZTransferInput deskOneZ(const platform::data::DataContext& data) {
    return {.desk = "01",
            .closingNumber = forms::common::peekCounter(data, forms::common::CounterKind::Closing, 1),
            .runDate = "20261214",
            .userName = "CARMEN ROJAS",
            .workingDate = "20261214"};
}

// The Z a station runs next on desk 01: the closing an earlier Z recorded
// and did not purge, finished under its own number, or else deskOneZ().
inline forms::closing::ZTransferInput nextDeskOneZ(const platform::data::DataContext& data) {
    forms::closing::ZTransferInput in = deskOneZ(data);
    const forms::closing::PendingLook pending = forms::closing::pendingClosing(data, "01");
    if (pending.closing) {
        in.closingNumber = pending.closing->number;
        in.runDate = pending.closing->date;
        in.finishing = pending.closing;
    }
    return in;
}

// A document of `id` with `status`, dated `date`, total `total`.
inline std::string header(const char* id, char status, const char* date = "20261214", const char* total = "10") {
    using records::FacturasT;
    Record<FacturasT> r(
        deskday::document({.id = id, .status = status, .subtotal = total, .service = "0", .tax = "0", .total = total}));
    r.setText(FacturasT::dateAndId, std::string(date) + id);
    r.setDate(FacturasT::waiterDate, date);
    r.setDate(FacturasT::documentDate, date);
    r.setText(FacturasT::customerDate, date);
    r.setText(FacturasT::closingNumber, "00000000");
    return std::string(r.bytes());
}

// Line `number` of document `id`, dated `date`.
inline std::string line(const char* id, int number, const char* date = "20261214") {
    using records::FacturasR;
    Record<FacturasR> r(deskday::line(id, number, "P1", "1"));
    r.setDate(FacturasR::issueDate, date);
    r.setDate(FacturasR::issueDateKey5, date);
    return std::string(r.bytes());
}

inline std::string audit(char status, const char* desk, const char* time, const char* kind = "1") {
    using records::Auditorias;
    Record<Auditorias> r;
    r.setText(Auditorias::status, std::string(1, status));
    r.setCode(Auditorias::deskCode, desk);
    r.setDate(Auditorias::date, "20261214");
    r.setText(Auditorias::time, time);
    r.setText(Auditorias::kind, kind);
    r.setText(Auditorias::userName, "CARMEN ROJAS");
    return std::string(r.bytes());
}

// Every record of `file` in primary-key order (none when it is missing).
inline std::vector<std::string> all(const platform::data::DataContext& data, std::string_view file) {
    platform::data::IndexedFile f(data, file);
    std::vector<std::string> records;
    if (!f.open(platform::data::OpenMode::ReadOnly).ok()) return records;
    f.setRecord("");
    f.area()[static_cast<std::size_t>(f.layout().keys.at(0).offset)] = '\0';
    EXPECT_TRUE(f.scan([&](std::string_view r) {
                     records.emplace_back(r);
                     return true;
                 })
                    .ok());
    return records;
}

// The kill test's desk-day: `documents` documents of desk 01 ("C", "P", "A")
// with two or three lines each, a document and a line of desk 02, ten
// expenses of desk 01, open receivables, counts and audit records of both
// desks.
inline void killDay(const std::function<void(std::string_view, const std::vector<std::string>&)>& load,
                    int documents = 50) {
    std::vector<std::string> headers, lines;
    for (int n = 1; n <= documents; ++n) {
        const std::string id = "01" + std::to_string(100000000 + n).substr(1);
        headers.push_back(header(id.c_str(), "CPA"[n % 3], "20261214", "12.50"));
        for (int l = 1; l <= 2 + n % 2; ++l) lines.push_back(line(id.c_str(), l));
    }
    headers.push_back(header("0200000001", 'C'));
    lines.push_back(line("0200000001", 1));
    load(records::FacturasT::file, headers);
    load(records::FacturasR::file, lines);
    std::vector<std::string> expenses;
    for (int n = 0; n < 10; ++n)
        expenses.push_back(deskday::expense(("01" + std::to_string(10000000 + n * 1000)).c_str(), "5"));
    expenses.push_back(deskday::expense("0210000000", "7"));
    load(records::Gastos::file, expenses);
    load(records::CuentasPorCobrar::file,
         {deskday::movement({.time = "10000000", .desk = "01", .closing = "00000000", .amount = "40"}),
          deskday::movement({.time = "11000000", .desk = "01", .closing = "00000000", .amount = "5"}),
          deskday::movement({.time = "12000000", .desk = "02", .closing = "00000000", .amount = "9"})});
    load(records::ConteoDinero::file,
         {deskday::count("01", "200", "0", "0", "0"), deskday::count("02", "10", "0", "0", "0")});
    load(records::Auditorias::file, {audit(' ', "01", "10000000"), audit('*', "01", "11000000"),
                                     audit(' ', "01", "12000000"), audit(' ', "02", "10000000")});
    load(records::Consecutivos::file, {deskday::counters()});
}

}  // namespace zfixture
