// A large desk-day for the closing's speed figures; see closing_day.h.
#include "tools/closingday/closing_day.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/auditorias.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/conteodinero.h"
#include "records/cuentasporcobrar.h"
#include "records/detalles.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace tools::closingday {

namespace {

using platform::values::Decimal;
using namespace records;

// The width is a minimum: digits(7, 3) gives "007", but digits(1234, 3) gives all four digits.
// Callers must pass values that fit the field they fill.
std::string digits(long long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

// A file created anew and written record by record in one bulk scope,
// committed every two seconds: a commit per record would sync millions of
// times, one commit for the whole file would hold all of it in the journal.
class BulkWriter {
public:
    BulkWriter(const platform::data::DataContext& data, std::string_view name) : file_(data, name) {
        // The bulk scope is begun only if the file opened, so the status code in the message
        // belongs to the step that failed.
        if (!file_.open(platform::data::OpenMode::Create).ok() || !file_.beginBulk(std::chrono::seconds(2)).ok())
            throw std::runtime_error("no se pudo crear " + std::string(name) + " (" +
                                     std::string(file_.statusCode()) + ")");
    }
    // A writer left without finish() (a failure thrown past it) commits
    // nothing more: the failure is on its way to the caller.
    ~BulkWriter() {
        // After a successful finish() the file is already closed and nothing is left to do here.
        if (!file_.isOpen()) return;
        // Abandoned before closing, so that the uncommitted part is dropped. The result of the
        // close is ignored because a destructor must not throw while another failure is on its
        // way.
        file_.abandonBulk();
        (void)file_.close();
    }
    BulkWriter(const BulkWriter&) = delete;
    BulkWriter& operator=(const BulkWriter&) = delete;
    // Throws at the first record refused, a duplicate key for example; the destructor then drops
    // what was not yet committed.
    void write(std::string_view record) {
        file_.setRecord(record);
        if (!file_.write().ok())
            throw std::runtime_error("no se pudo grabar en " + std::string(file_.entry().name) + " (" +
                                     std::string(file_.statusCode()) + ")");
    }
    // Commits the last part and closes the file.
    void finish() {
        // The bulk scope ends before the file closes. If ending it fails, the file stays open and
        // the destructor abandons the rest.
        if (!file_.endBulk().ok() || !file_.close().ok())
            throw std::runtime_error("no se pudo terminar " + std::string(file_.entry().name) + " (" +
                                     std::string(file_.statusCode()) + ")");
    }

private:
    platform::data::IndexedFile file_;
};

// With no rows the file is still created, empty, so a size of zero leaves a file that can be
// opened.
void writeAll(const platform::data::DataContext& data, std::string_view name, const std::vector<std::string>& rows) {
    BulkWriter file(data, name);
    for (const std::string& row : rows) file.write(row);
    file.finish();
}

// One document header whose amounts agree with each other. For number 5: 100.05 + 10.00 + 16.00 =
// 126.05, paid as 80.00 + 46.05. Both users and waiters must be above zero, as they are used as
// divisors.
std::string document(int desk, int number, int users, int waiters) {
    Record<FacturasT> r;
    // The last digit of the number picks the status: 6 gives P, 7 a blank, 8 gives A and the other
    // seven give C.
    const char statuses[] = {'C', 'C', 'C', 'C', 'C', 'C', 'P', ' ', 'A', 'C'};
    r.setText(FacturasT::status, std::string(1, statuses[number % 10]));
    r.setCode(FacturasT::issuingDesk, digits(desk, 2));
    r.setCode(FacturasT::documentNumber, digits(number, 8));
    // Runs from 1 to the number of waiters, the same codes that waiters() writes, so each
    // document's waiter exists.
    r.setCode(FacturasT::waiterCode, digits(number % waiters + 1, 3));
    r.move(FacturasT::subtotal, Decimal{10000 + number, 2});
    r.move(FacturasT::service, Decimal{1000, 2});
    r.move(FacturasT::tax, Decimal{1600, 2});
    r.move(FacturasT::total, Decimal{12600 + number, 2});
    // Clears the type in every payment row before two of them are filled; after those assignments
    // it would wipe them out.
    for (int n = 1; n <= FacturasT::paymentRows; ++n) r.setDigit(FacturasT::paymentRow(n).type, 0);
    r.setDigit(FacturasT::paymentRow(1).type, 1);
    r.move(FacturasT::paymentRow(1).amountPaid, Decimal{8000, 2});
    // Odd numbers pay the second part with type 3 and no surcharge, even ones with type 7 and a
    // surcharge of 1.38.
    r.setDigit(FacturasT::paymentRow(2).type, number % 2 ? 3 : 7);
    r.move(FacturasT::paymentRow(2).amountPaid, Decimal{4600 + number, 2});
    r.move(FacturasT::paymentRow(2).surchargeAmount, Decimal{number % 2 ? 0 : 138, 2});
    r.move(FacturasT::amountReceived, Decimal{12600 + number, 2});
    r.move(FacturasT::cashOverTotal, Decimal{0, 2});
    r.move(FacturasT::excessReceived, Decimal{100, 2});
    r.setCode(FacturasT::tableType, std::to_string(number % 4));
    // Matches the access codes written by users(), which run from 1000 up by one for each user.
    // With 10 users, document 23 belongs to 1003.
    r.setText(FacturasT::userKey, digits(1000 + number % users, 4));
    r.move(FacturasT::referenceValue, Decimal{3650, 2});
    r.move(FacturasT::currency2Factor, Decimal{400000, 2});
    return std::string(r.bytes());
}

std::string printer(const char* code, const char* name, const char* model, const char* before) {
    Record<Impresoras> r;
    r.setDigit(Impresoras::status, 0);
    r.setCode(Impresoras::printerCode, code);
    r.setText(Impresoras::printerName, name);
    r.setText(Impresoras::commandBefore, before);
    r.setText(Impresoras::model, model);
    return std::string(r.bytes());
}

// One builder for today's lines and for history lines. The fields are always those of FacturasR,
// even in a HistoricoR record, so both layouts must keep these fields at the same place and size.
template <class L = FacturasR>
std::string line(int desk, int number, int n) {
    Record<L> r;
    r.setCode(FacturasR::issuingDesk, digits(desk, 2));
    r.setCode(FacturasR::documentNumber, digits(number, 8));
    r.setCode(FacturasR::lineNumber, digits(n, 3));
    r.setText(FacturasR::productCode, n % 4 == 0 ? "P0001" : "P" + digits(n, 4));
    r.move(FacturasR::quantity, Decimal{1500, 3});
    return std::string(r.bytes());
}

}  // namespace

std::string deskRecord(int desk) {
    Record<Cajas> r;
    // Puts a plain '0' in each digit field except status, straight into the bytes. It must run
    // before the switches below are set to 1, or it would turn them off again.
    for (const auto& field : Cajas::fields)
        if (field.kind == FieldKind::Digit && field.offset != Cajas::status.offset)
            r.mutableBytes()[field.offset] = '0';
    r.setDigit(Cajas::status, 0);
    r.setCode(Cajas::deskCode, digits(desk, 2));
    r.setText(Cajas::deskName, "CAJA " + digits(desk, 2));
    r.setCode(Cajas::fiscalDesk, digits(desk, 2));
    // These two codes are the printers that write() puts in the printers file: 010 for documents
    // and 001 for the closing report.
    r.setCode(Cajas::documentPrinter, "010");
    r.setCode(Cajas::closingReportPrinter, "001");
    r.setText(Cajas::singleProduct, "P0001");
    for (const auto& on : {Cajas::collectedAmountsShown, Cajas::tableTypeSummary, Cajas::salesByUser,
                           Cajas::closingDetail, Cajas::kitchenOrderNumbersInClosing, Cajas::userLogInClosing})
        r.setDigit(on, 1);
    return std::string(r.bytes());
}

std::string companyRecord() {
    Record<Empresas> r;
    r.setCode(Empresas::companyCode, "1");
    r.setText(Empresas::companyName, "RESTAURANTE DE PRUEBA, C.A.");
    r.setText(Empresas::taxId, "J-12345678-9");
    r.setText(Empresas::taxIdLabel, "RIF");
    // The same two factors, 36.50 and 4000.00, that document() stores in each header; change them
    // together.
    r.move(Empresas::currency1ExchangeFactor, Decimal{3650, 2});
    r.move(Empresas::currency2ExchangeFactor, Decimal{400000, 2});
    r.move(Empresas::equivalentAdjustment, Decimal{});
    r.setDigit(Empresas::perStation, 0);
    return std::string(r.bytes());
}

// Writes each line as it is built, without holding a list, so the count can be large. It creates
// the same file as writeDatedHistory(), so the two do not add up in one data folder.
void writeHistory(const platform::data::DataContext& data, long long lines) {
    BulkWriter file(data, HistoricoR::file);
    constexpr int perDocument = 8;
    for (long long n = 0; n < lines; ++n) {
        // Earlier documents of desks 01 to 03, numbered below today's.
        const int desk = static_cast<int>(n % 3) + 1;
        const long long document = n / (3 * perDocument);
        file.write(line<HistoricoR>(desk, static_cast<int>(document % 90000000) + 10000000,
                                    static_cast<int>(n / 3 % perDocument) + 1));
    }
    file.finish();
}

// Counted from 0, so the first product is P0000. Four digits hold up to 9999 products.
std::string historyProductCode(int n) { return "P" + digits(n, 4); }

// Counts months of 30 days and years of 360, from day 0 = 20260101: day 30 is 20260201 and day 360
// is 20270101. Later days always give greater strings, which keeps date order the same as text
// order.
std::string historyDate(int day) {
    return digits(2026 + day / 360, 4) + digits(day % 360 / 30 + 1, 2) + digits(day % 30 + 1, 2);
}

namespace {

// The desk of header `h` and its number on that desk (from 1), the desks
// taken in turn from the cycle.
class DeskTurns {
public:
    // For each position, notes how often its desk already appears earlier in the cycle: {1, 1, 2}
    // gives 0, 1, 0. The cycle must not be empty, since its size is a divisor below.
    explicit DeskTurns(const std::vector<int>& cycle) : cycle_(cycle), place_(cycle.size()) {
        for (std::size_t i = 0; i < cycle.size(); ++i) place_[i] = countBefore(i);
    }
    int desk(long long h) const { return cycle_[static_cast<std::size_t>(h) % cycle_.size()]; }
    // Full cycles before `h` times the desk's share of a cycle, plus its place in this one. With
    // {1, 1, 2} and h = 4: one full turn, desk 1 twice in it, one place before, so 1 * 2 + 1 + 1 =
    // 4. Each desk is thus numbered without gaps or repeats.
    long long number(long long h) const {
        const std::size_t at = static_cast<std::size_t>(h) % cycle_.size();
        const long long turns = h / static_cast<long long>(cycle_.size());
        return turns * countBefore(cycle_.size(), cycle_[at]) + place_[at] + 1;
    }

private:
    long long countBefore(std::size_t end, int desk) const {
        return std::count(cycle_.begin(), cycle_.begin() + static_cast<std::ptrdiff_t>(end), desk);
    }
    long long countBefore(std::size_t at) const { return countBefore(at, cycle_[at]); }

    std::vector<int> cycle_;
    std::vector<long long> place_;
};

// Everything follows from `h` alone, so headers need no state between calls and historyLine() can
// work out the same desk, number and date again.
std::string historyHeader(const DatedHistory& history, const DeskTurns& turns, long long h) {
    const int day = static_cast<int>(h / history.headersPerDay);
    const std::string desk = digits(turns.desk(h), 2), number = digits(turns.number(h), 8);
    Record<HistoricoT> r;
    r.setText(HistoricoT::status, h % 50 == 0 ? "A" : "C");
    r.setCode(HistoricoT::issuingDesk, desk);
    r.setCode(HistoricoT::documentNumber, number);
    // Date, desk and number in one text of 8 + 2 + 8 characters, so these keys sort by day first.
    r.setText(HistoricoT::dateAndId, historyDate(day) + desk + number);
    // One closing a day, shared by all desks: day 0 has closing 00000001.
    r.setText(HistoricoT::closingNumber, digits(day + 1, 8));
    // Hours go from 08 to 21 and minutes from 00 to 59, so times do not rise steadily with `h`
    // within a day.
    r.setText(HistoricoT::documentTime, digits(8 + h % 14, 2) + digits(h % 60, 2) + "0000");
    // The subtotal varies from 100.00 to 109.96, and the total below is always the subtotal plus
    // the 16.00 of tax.
    r.move(HistoricoT::subtotal, Decimal{10000 + h % 997, 2});
    r.move(HistoricoT::tax, Decimal{1600, 2});
    r.move(HistoricoT::total, Decimal{11600 + h % 997, 2});
    return std::string(r.bytes());
}

std::string historyLine(const DatedHistory& history, const DeskTurns& turns, long long n) {
    const long long h = n / history.linesPerHeader;
    const std::string date = historyDate(static_cast<int>(h / history.headersPerDay));
    const std::string product = historyProductCode(static_cast<int>(n * 7919 % history.products));
    Record<HistoricoR> r;
    r.setCode(HistoricoR::issuingDesk, digits(turns.desk(h), 2));
    r.setCode(HistoricoR::documentNumber, digits(turns.number(h), 8));
    r.setCode(HistoricoR::lineNumber, digits(n % history.linesPerHeader + 1, 3));
    r.setText(HistoricoR::productCode, product);
    r.setText(HistoricoR::productKey4, product);
    r.setDate(HistoricoR::issueDate, date);
    r.move(HistoricoR::quantity, Decimal{1500, 3});
    r.move(HistoricoR::lineAmount, Decimal{1005, 2});
    r.move(HistoricoR::taxRate, Decimal{1600, 2});
    return std::string(r.bytes());
}

// Mostly exits; every 7th an entry, every 50th of kind 33, every 40th annulled.
std::string movement(const DatedHistory& history, long long i) {
    // The entry test comes first and wins where both match: i = 301 is divisible by 7 and also
    // leaves 1 over 50, and is an entry.
    const int kind = i % 7 == 0 ? Detalles::entry : i % 50 == 1 ? 33 : Detalles::exit;
    // Spreads the movements evenly over the days: with 30 days and 1000 movements, number 500
    // falls on day 15 and number 999 on day 29. Multiplying before dividing is needed, as i /
    // detalles() alone would always be 0.
    const int day = static_cast<int>(i * history.days / history.detalles());
    Record<Detalles> r;
    r.setText(Detalles::status, i % 40 == 3 ? "A" : " ");
    // The kind as the back office writes it: two plain digits.
    const std::string kindDigits = digits(kind, 2);
    std::copy(kindDigits.begin(), kindDigits.end(), r.mutableBytes().begin() + Detalles::kind.offset);
    // The running number keeps each movement's key distinct, whatever its kind.
    r.setText(Detalles::key0Rest, digits(i, 11));
    r.setText(Detalles::productCode, historyProductCode(static_cast<int>(i * 31 % history.products)));
    r.setDate(Detalles::movementDate, historyDate(day));
    r.move(Detalles::quantity, Decimal{kind == Detalles::entry ? 12000 : 1250, 3});
    return std::string(r.bytes());
}

}  // namespace

void writeDatedHistory(const platform::data::DataContext& data, const DatedHistory& history) {
    // Shared by the headers and the lines, which is what makes both agree on the desk and number
    // of each document.
    const DeskTurns turns(history.deskCycle);
    {
        // Each file has its own scope, so it is finished and closed before the next one is
        // created.
        BulkWriter headers(data, HistoricoT::file);
        for (long long h = 0; h < history.headers(); ++h) headers.write(historyHeader(history, turns, h));
        headers.finish();
    }
    {
        BulkWriter lines(data, HistoricoR::file);
        for (long long n = 0; n < history.lines(); ++n) lines.write(historyLine(history, turns, n));
        lines.finish();
    }
    // With no movements the file is not created at all, and movement(), which divides by this
    // count, is never called.
    if (history.detalles() > 0) {
        BulkWriter movements(data, Detalles::file);
        for (long long i = 0; i < history.detalles(); ++i) movements.write(movement(history, i));
        movements.finish();
    }
}

namespace {

// Desk 01's documents with their lines, desk 02's with theirs and desk 03's
// without lines.
void writeDocuments(const platform::data::DataContext& data, const Size& size) {
    std::vector<std::string> documents, lines;
    // Numbers start at 1 again on each desk, so desk and number together identify a document. With
    // 2 documents, 1 other and 3 lines each, this gives 2 + 1 + 1 = 4 headers and (2 + 1) * 3 = 9
    // lines.
    const auto addDocuments = [&](int desk, int count, bool withLines) {
        for (int number = 1; number <= count; ++number) {
            documents.push_back(document(desk, number, size.users, size.waiters));
            if (withLines)
                for (int n = 1; n <= size.linesPerDocument; ++n) lines.push_back(line(desk, number, n));
        }
    };
    addDocuments(1, size.documents, true);
    addDocuments(2, size.otherDocuments, true);
    addDocuments(3, size.otherDocuments, false);
    writeAll(data, FacturasT::file, documents);
    writeAll(data, FacturasR::file, lines);
}

std::vector<std::string> expenses(const Size& size) {
    std::vector<std::string> rows;
    for (int n = 0; n < size.expenses; ++n) {
        Record<Gastos> r;
        // Steps of 100 keep the keys distinct and rising: the fourth row, n = 3, has "0100000300".
        r.setText(Gastos::expenseKey, "01" + digits(n * 100, 8));
        r.setText(Gastos::description, "GASTO");
        r.move(Gastos::amount, Decimal{1000 + n, 2});
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::vector<std::string> receivables(const Size& size) {
    std::vector<std::string> rows;
    for (int n = 0; n < size.receivables; ++n) {
        Record<CuentasPorCobrar> r;
        r.setText(CuentasPorCobrar::customerCode, "V" + digits(n, 8));
        r.setCode(CuentasPorCobrar::documentNumber, digits(n, 8));
        r.setText(CuentasPorCobrar::timeWritten, "12000000");
        r.setText(CuentasPorCobrar::kind, CuentasPorCobrar::paymentOnAccount);
        r.setCode(CuentasPorCobrar::desk, n % 10 == 0 ? "01" : "02");
        // Numbers divisible by 20 are also divisible by 10, so the zero closing number occurs on
        // desk 01 alone, in every other row of that desk. Row 20 has zeros, while row 10 has 10 %
        // 7 + 1 = 4.
        r.setCode(CuentasPorCobrar::closingNumber, n % 20 == 0 ? "00000000" : digits(n % 7 + 1, 8));
        r.setDate(CuentasPorCobrar::date6, "20261214");
        // Clears all row types first; row 1 then carries the whole 50.00, equal to the amount
        // paid.
        for (int k = 1; k <= CuentasPorCobrar::paymentRows; ++k) r.setDigit(CuentasPorCobrar::rowType(k), 0);
        r.setDigit(CuentasPorCobrar::rowType(1), 1);
        r.move(CuentasPorCobrar::rowAmount(1), Decimal{5000, 2});
        r.move(CuentasPorCobrar::amountPaid, Decimal{5000, 2});
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::vector<std::string> audits(const Size& size) {
    std::vector<std::string> rows;
    for (int n = 0; n < size.audits; ++n) {
        Record<Auditorias> r;
        // Starred rows have an even `n`, so they all fall on desk 01.
        r.setText(Auditorias::status, n % 10 == 0 ? "*" : " ");
        r.setCode(Auditorias::deskCode, n % 2 == 0 ? "01" : "02");
        r.setDate(Auditorias::date, "20261214");
        // Rises by 100 a row from 10000000, so rows of the same desk and date still have different
        // times.
        r.setText(Auditorias::time, digits(10000000 + n * 100, 8));
        r.setText(Auditorias::kind, "1");
        // The name users() gives to its first user.
        r.setText(Auditorias::userName, "USUARIO 000");
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::string moneyCount() {
    Record<ConteoDinero> count;
    count.setCode(ConteoDinero::deskCode, "01");
    return std::string(count.bytes());
}

std::vector<std::string> openOrders(const Size& size) {
    std::vector<std::string> rows;
    for (int n = 0; n < size.openOrders; ++n) {
        Record<PedidosT> r;
        r.setText(PedidosT::tableCode, "M" + digits(n, 4));
        // Every fifth table, starting with the first, has an order with a zero total; the others
        // stand at 25.00.
        r.move(PedidosT::total, Decimal{n % 5 ? 2500 : 0, 2});
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::vector<std::string> users(const Size& size) {
    std::vector<std::string> rows;
    for (int n = 0; n < size.users; ++n) {
        Record<Usuarios> r;
        // Codes start at 1000 for the first user; document() derives its user key the same way, so
        // the two must change together.
        r.setText(Usuarios::accessCode, digits(1000 + n, 4));
        r.setText(Usuarios::userName, "USUARIO " + digits(n, 3));
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::vector<std::string> waiters(const Size& size) {
    std::vector<std::string> rows;
    // Counted from 1, unlike the users, because document() adds 1 to its remainder.
    for (int n = 1; n <= size.waiters; ++n) {
        Record<Mesoneros> r;
        r.setDigit(Mesoneros::status, 0);
        r.setCode(Mesoneros::waiterCode, digits(n, 3));
        r.setText(Mesoneros::waiterName, "MESONERO " + digits(n, 3));
        rows.emplace_back(r.bytes());
    }
    return rows;
}

std::string countersRecord(const Size& size) {
    Record<Consecutivos> counters;
    counters.setText(Consecutivos::counterCode, Consecutivos::recordKey);
    // Counters hold plain digits, as the drawing writes them.
    const auto put = [&counters](const FieldInfo& field, long long value) {
        // The text is padded to the field's length but never cut, and the copy does not check it:
        // a value with more digits than the field would run into the next counter.
        const std::string text = digits(value, field.length);
        std::copy(text.begin(), text.end(), counters.mutableBytes().begin() + field.offset);
    };
    for (int d = 1; d <= Consecutivos::desks; ++d) {
        // Desk 2 stands just after its last document, at 501 when it has 500; the other desks
        // stand at 1.
        put(Consecutivos::documentCounter(d), d == 2 ? size.otherDocuments + 1 : 1);
        put(Consecutivos::closingCounter(d), 41);
    }
    for (int p = 1; p <= Consecutivos::kitchenPrinters; ++p) put(Consecutivos::kitchenCounter(p), 5);
    return std::string(counters.bytes());
}

}  // namespace

// Each step creates, fills and closes one file before the next. A failure throws and leaves the
// files already finished in place. History is not written here but by writeHistory() or
// writeDatedHistory().
void write(const platform::data::DataContext& data, const Size& size) {
    writeDocuments(data, size);
    writeAll(data, Gastos::file, expenses(size));
    writeAll(data, CuentasPorCobrar::file, receivables(size));
    writeAll(data, Auditorias::file, audits(size));
    writeAll(data, ConteoDinero::file, {moneyCount()});
    writeAll(data, PedidosT::file, openOrders(size));
    writeAll(data, Usuarios::file, users(size));
    writeAll(data, Mesoneros::file, waiters(size));
    writeAll(data, Consecutivos::file, {countersRecord(size)});
    // The three desks that writeDocuments() gives documents to; a fourth there would need its
    // record here.
    writeAll(data, Cajas::file, {deskRecord(1), deskRecord(2), deskRecord(3)});
    writeAll(
        data, Impresoras::file,
        {printer("001", "IMPRESORA CAJA", "<NINGUNA>", "PRINT /D:LPT1"), printer("010", "FISCAL", "BIXOLON 350", "")});
    writeAll(data, Empresas::file, {companyRecord()});
}

}  // namespace tools::closingday
