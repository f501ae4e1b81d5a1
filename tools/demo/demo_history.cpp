// Desk 01's history: three earlier Z closings (00000038, 00000039 and
// 00000040, five, three and one days before the demo date), each of four
// documents, paid ("C"), annulled ("A") and sent to receivables ("P"), with
// their lines in HISTORICO-T / HISTORICO-R, their CIERRES records (first and
// last document, the paid documents' total, user CARMEN ROJAS) and two
// expenses each in GASTOS-H; desk 01's closing counter then stands at
// 00000041 (tools/demo/floor_kitchen.cpp). The documents carry the last numbers of the desk's earlier
// numbering (0199999988 to 0199999999), which restarted at 00000001
// before the demo day, so no document of the demo day ever takes their keys.
//
// Desk 02's earlier closing 00000010, a week before the demo date: five
// documents ("C", "C", "P", "A", "C"; the first paid in cash and debit card
// by customer V12345678, the second in dollars) with their lines of the
// demo's products, and the OPERACIONES movements the first one's two
// hamburgers took from the inventory. They too carry the last numbers of the
// desk's earlier numbering (0299999995 to 0299999999): the demo day's
// documents of desk 02 are 0200000001 to 0200000006. Desk 02's closing
// counter then stands at 00000011.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "records/cierres.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/gastos_h.h"
#include "records/historico_r.h"
#include "records/historico_t.h"
#include "records/operaciones.h"
#include "records/payment_row.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/demo_amounts.h"
#include "tools/demo/document_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;
using records::PaymentRow;
using records::Record;

// Builds past closings as raw records for two desks from constant tables, so that the demo starts
// with history behind it. Each document takes the next number in table order, its lines are summed
// into a subtotal, and the header is made from that subtotal, so lines come before headers. Desk
// 01 also gets closing and expense records; desk 02 adds service, several payment kinds and
// inventory movements. Both desks' headers and lines gather in the same lists, which are written
// file by file at the end. Prices and totals stay in whole cents until a record field is filled.
struct Sold {
    std::string_view product, text;
    std::int64_t price;  // cents
    int quantity;
};

// Holds no document number: the id comes from the position in the table, so inserting a document
// shifts the ids of all that follow it.
struct HistoryDocument {
    char status;
    std::string_view table, time;
    std::vector<Sold> lines;
};

// Closings are dated relative to the demo date, so the tables need no change when that date moves.
struct Closing {
    int daysBefore;
    std::string_view number, time;
    std::vector<HistoryDocument> documents;
    std::vector<std::pair<std::string_view, std::int64_t>> expenses;  // concept, cents
};

// The twelve documents take up the numbers 99999988 to 99999999 exactly. One more would need a
// ninth digit and lengthen the ten-character id, so the starting number in addHistoryData has to
// be lowered when a document is added.
const Closing kClosings[] = {
    {5,
     "00000038",
     "22150000",
     {{'C', "0001", "12300000", {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 2}, {"REF01", "REFRESCO", 500, 2}}},
      {'A', "0002", "13100000", {{"REF01", "REFRESCO", 500, 1}}},
      {'C', "T01", "19450000", {{"PIZZA01", "PIZZA MARGARITA", 4500, 1}}},
      {'P', "0003", "20300000", {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 3}}}},
     {{"HIELO", 4000}, {"GAS", 12500}}},
    {3,
     "00000039",
     "22300000",
     {{'C', "0001", "12450000", {{"PIZZA01", "PIZZA MARGARITA", 4500, 2}}},
      {'P', "0004", "14000000", {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 1}, {"REF01", "REFRESCO", 500, 1}}},
      {'A', "T02", "18150000", {{"REF01", "REFRESCO", 500, 2}}},
      {'C', "0002", "21000000", {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 1}}}},
     {{"PAN", 2500}, {"TAXI", 1500}}},
    {1,
     "00000040",
     "23000000",
     {{'A', "0003", "12150000", {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 1}}},
      {'C', "T01", "13300000", {{"PIZZA01", "PIZZA MARGARITA", 4500, 1}, {"REF01", "REFRESCO", 500, 3}}},
      {'P', "0001", "19000000", {{"PIZZA01", "PIZZA MARGARITA", 4500, 2}}},
      {'C', "0002", "20450000", {{"REF01", "REFRESCO", 500, 4}}}},
     {{"HIELO", 4000}, {"SERVILLETAS", 3000}}},
};

constexpr std::int64_t kTaxPercent = 16;

// Takes a date as eight digits and returns it in the same form. Going through sys_days lets the
// calendar handle month ends and leap years: 20240303 less 5 days gives 20240227. Text that is too
// short or not numeric makes substr or stoi throw.
std::string dateBefore(std::string_view yyyymmdd, int days) {
    using namespace std::chrono;
    // The type std::chrono::day is written in full because the variable being declared is itself
    // called day and hides it here; the parameter days does the same to the duration type below.
    const year_month_day day{year{std::stoi(std::string(yyyymmdd.substr(0, 4)))},
                             month{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(4, 2))))},
                             std::chrono::day{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(6, 2))))}};
    const year_month_day before{sys_days{day} - std::chrono::days{days}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(before.year()),
                  static_cast<unsigned>(before.month()), static_cast<unsigned>(before.day()));
    return text;
}

// A history header's status, id, date keys, waiter and table.
Record<FacturasT> historyIdentity(char status, const std::string& id, const std::string& date, std::string_view waiter,
                                  std::string_view table) {
    Record<FacturasT> r;
    // The status is a single character, so it goes straight into the record's bytes at the field's
    // offset.
    r.mutableBytes()[FacturasT::status.offset] = status;
    r.setCode(FacturasT::documentId, id);
    // The date comes before the id, as in 20240227 followed by 0199999988, so comparing these
    // texts orders documents by day and then by number.
    r.setText(FacturasT::dateAndId, date + id);
    r.setCode(FacturasT::waiterCode, waiter);
    r.setDate(FacturasT::waiterDate, date);
    r.setText(FacturasT::tableCode, table);
    r.setDate(FacturasT::documentDate, date);
    r.setText(FacturasT::customerDate, date);
    return r;
}

// Desk 01 charges no service, so the total is subtotal plus tax: 7000 cents give 1120 of tax and a
// total of 8120.
std::string historyHeader(const HistoryDocument& d, const std::string& id, const std::string& date,
                          std::string_view closing, std::int64_t subtotal) {
    Record<FacturasT> r = historyIdentity(d.status, id, date, "001", d.table);
    r.setText(FacturasT::closingNumber, closing);
    // Multiplying before dividing keeps the integer arithmetic exact down to the cent, where any
    // remainder is dropped. addHistoryData repeats this formula for the closing's paid total, so
    // the two must change together.
    const std::int64_t tax = subtotal * kTaxPercent / 100;
    r.move(FacturasT::subtotal, cents(subtotal));
    r.move(FacturasT::service, Decimal{});
    r.move(FacturasT::tax, cents(tax));
    r.move(FacturasT::total, cents(subtotal + tax));
    r.move(FacturasT::exemptBase, Decimal{});
    r.move(FacturasT::taxableBase, cents(subtotal));
    // Every payment row gets an explicit type 0 first; only a paid document then has its first row
    // turned into cash for the full total.
    for (int n = 1; n <= FacturasT::paymentRows; ++n) r.setDigit(FacturasT::paymentRow(n).type, 0);
    if (d.status == FacturasT::paid) {
        r.setDigit(FacturasT::paymentRow(1).type, records::PaymentRow::cash);
        r.move(FacturasT::paymentRow(1).amountPaid, cents(subtotal + tax));
        r.move(FacturasT::amountReceived, cents(subtotal + tax));
    }
    r.setText(FacturasT::documentTime, d.time);
    r.setText(FacturasT::userKey, "1234");
    return std::string(r.bytes());
}

// Makes the line fields both desks share; deskTwoLine starts from this result and adds its own.
std::string historyLine(const Sold& s, const std::string& id, int number, const std::string& date,
                        std::string_view table) {
    Record<FacturasR> r;
    r.setCode(FacturasR::documentId, id);
    r.setCode(FacturasR::lineNumber, std::to_string(1000 + number).substr(1));
    r.setText(FacturasR::tableCode, table);
    r.setCode(FacturasR::tableLineNumber, std::to_string(1000 + number).substr(1));
    r.setText(FacturasR::productCode, s.product);
    // The product code and the issue date are repeated in further key fields, which must hold the
    // same values as the fields they copy.
    r.setText(FacturasR::productKey4, s.product);
    r.setDate(FacturasR::issueDate, date);
    r.setDate(FacturasR::issueDateKey5, date);
    r.setText(FacturasR::productKey5, s.product);
    r.setText(FacturasR::description, s.text);
    r.move(FacturasR::quantity, Decimal{s.quantity, 0});
    r.move(FacturasR::unitPrice, cents(s.price));
    r.move(FacturasR::lineAmount, cents(s.price * s.quantity));
    return std::string(r.bytes());
}

// Expects the paid amount in cents with tax included, while first and last cover documents of any
// status. The desk is fixed at 01, so this cannot serve desk 02.
std::string closingRecord(const std::string& date, const Closing& c, const std::string& first, const std::string& last,
                          std::int64_t paid) {
    using records::Cierres;
    Record<Cierres> r;
    r.setCode(Cierres::desk, "01");
    r.setDate(Cierres::closingDate, date);
    r.setCode(Cierres::closingNumber, c.number);
    r.setText(Cierres::closingTime, c.time);
    r.setText(Cierres::firstDocument, first);
    r.setText(Cierres::lastDocument, last);
    r.setText(Cierres::userName, "CARMEN ROJAS");
    r.move(Cierres::paidTotal, cents(paid));
    return std::string(r.bytes());
}

std::string expenseHistory(const std::string& date, int n, std::string_view text, std::int64_t amount) {
    using records::GastosH;
    Record<GastosH> r;
    r.setText(GastosH::status, "0");
    r.setDate(GastosH::workingDate, date);
    r.setCode(GastosH::desk, "01");
    // Tells apart just two expenses per closing: the first gets one number and any later one the
    // other, so a third on the same day would repeat the second's.
    r.setText(GastosH::expenseNumber, n == 0 ? "10150000" : "16300000");
    r.setText(GastosH::conceptText, text);
    r.move(GastosH::amount, cents(amount));
    return std::string(r.bytes());
}

// Desk 02's closing 00000010: its documents as the desk's invoicing left
// them (service 10 %, tax by line, the demo's exchange factors).
struct DeskTwoDocument {
    char status;
    std::string_view table, customer, time;
    std::vector<Sold> lines;
    // Payment amounts are entered by hand and not derived from the lines, so a change of price or
    // quantity has to be carried over here.
    std::vector<DemoPayment> payments;
};

constexpr std::string_view kDeskTwoClosing = "00000010";
constexpr int kDeskTwoDaysBefore = 7;
// Five documents use up the numbers to 99999999, so a sixth would outgrow the eight digits after
// the desk code.
constexpr int kDeskTwoFirstNumber = 99999995;
constexpr std::int64_t kDeskTwoServicePercent = 10;

// Where a document has payments they add up to its computed total. The first sells 8000 cents,
// plus 800 service and 1280 tax, making 10080, which is paid as 6000 and 4080. The receivable one
// has no payments, and the annulled one keeps its payment.
const DeskTwoDocument kDeskTwoDocuments[] = {
    {'C',
     "P02",
     kDemoDocumentCustomer,
     "12300000",
     {{"HAMB01", "HAMBURGUESA CLASICA", 3000, 2}, {"REF01", "REFRESCO 355 ML", 1000, 2}},
     {{1, "001", 6000}, {3, "003", 4080}}},
    {'C',
     "P01",
     "",
     "13450000",
     {{"PAR01", "PARRILLA MIXTA", 5000, 1}, {"JUG01", "JUGO NATURAL", 1500, 1}},
     {{PaymentRow::currency1, "006", 8190, 300, 246}}},
    {'P', "L02", "", "15100000", {{"CAF01", "CAFE MARRON", 1500, 2}}, {}},
    {'A', "P02", "", "17200000", {{"PAS01", "PASTICHO", 1800, 1}}, {{1, "001", 2268}}},
    {'C',
     "P01",
     "",
     "20050000",
     {{"POL01", "POLLO A LA PLANCHA", 2200, 1}, {"REF01", "REFRESCO 355 ML", 1000, 1}},
     {{1, "001", 4032}}},
};

// What the first document's two hamburgers took from the inventory.
struct Taken {
    std::string_view item, name;
    int quantity;
};
// These quantities are for both hamburgers together, so they must be changed by hand if the first
// document's lines change.
const Taken kDeskTwoMovements[] = {
    {"PAN", "PAN DE HAMBURGUESA", 2}, {"CARNE", "CARNE DE RES (GR)", 300}, {"QUESO", "QUESO AMARILLO (GR)", 60}};

// Unlike desk 01's header, this one carries a customer, a fiscal number, service and the rates in
// force.
std::string deskTwoHeader(const DeskTwoDocument& d, const std::string& id, const std::string& date,
                          std::int64_t subtotal) {
    Record<FacturasT> r = historyIdentity(d.status, id, date, "002", d.table);
    r.setText(FacturasT::customerCode, d.customer);
    r.setText(FacturasT::fiscalNumber, "00000000");
    r.setText(FacturasT::closingNumber, kDeskTwoClosing);
    // Service and tax are each taken from the bare subtotal, so no tax is charged on the service:
    // 6500 cents give 650 and 1040, a total of 8190.
    const std::int64_t service = subtotal * kDeskTwoServicePercent / 100;
    const std::int64_t tax = subtotal * kTaxPercent / 100;
    r.move(FacturasT::subtotal, cents(subtotal));
    r.move(FacturasT::service, cents(service));
    r.move(FacturasT::tax, cents(tax));
    r.move(FacturasT::total, cents(subtotal + service + tax));
    r.move(FacturasT::exemptBase, Decimal{});
    r.move(FacturasT::taxableBase, cents(subtotal));
    r.move(FacturasT::servicePercentage, Decimal{kDeskTwoServicePercent, 0});
    // The amount received is what setPayments returns for the payment list, not the total computed
    // above, so the two agree only while the table's amounts do.
    r.move(FacturasT::amountReceived, cents(setPayments(r, d.payments)));
    r.setText(FacturasT::documentTime, d.time);
    r.setText(FacturasT::userKey, "2222");
    r.setDigit(FacturasT::decreePaymentForm, 0);
    // A rate is stored with two decimals, so 16 percent is passed as 1600 hundredths.
    r.move(FacturasT::appliedTaxRate, cents(kTaxPercent * 100));
    r.move(FacturasT::referenceValue, cents(4000));
    r.move(FacturasT::currency2Factor, cents(110));
    r.move(FacturasT::discountPercentage, cents(0));
    r.move(FacturasT::surchargePercentage, cents(0));
    return std::string(r.bytes());
}

// A line as desk 02's invoicing writes it: its tax rate, list price and price number.
std::string deskTwoLine(const Sold& s, const std::string& id, int number, const std::string& date,
                        std::string_view table) {
    Record<FacturasR> r(historyLine(s, id, number, date, table));
    r.move(FacturasR::taxRate, cents(kTaxPercent * 100));
    // The list price includes tax while the unit price does not: 3000 cents become 3480.
    r.move(FacturasR::listPrice, cents(s.price + s.price * kTaxPercent / 100));
    r.setDigit(FacturasR::priceNumber, 1);
    return std::string(r.bytes());
}

// Desk 02's closing: its headers, lines and the first document's movements.
void addDeskTwoHistory(const DemoOptions& options, std::vector<std::string>& headers, std::vector<std::string>& lines,
                       std::vector<std::string>& movements) {
    const std::string date = dateBefore(options.date, kDeskTwoDaysBefore);
    int number = kDeskTwoFirstNumber;
    for (const DeskTwoDocument& d : kDeskTwoDocuments) {
        const std::string id = "02" + std::to_string(number++);
        std::int64_t subtotal = 0;
        int n = 0;
        for (const Sold& s : d.lines) {
            lines.push_back(deskTwoLine(s, id, ++n, date, d.table));
            subtotal += s.price * s.quantity;
        }
        headers.push_back(deskTwoHeader(d, id, date, subtotal));
        // The list is empty only while the first document is handled, so the movements are tied to
        // that document's id alone. This relies on the caller passing an empty list.
        if (movements.empty()) {
            int m = 0;
            for (const Taken& t : kDeskTwoMovements)
                movements.push_back(saleMovement(id, ++m, date, t.item, t.name, t.quantity));
        }
    }
}

}  // namespace

// Collects all records in memory first and writes each file with a single call, after both desks
// have been added.
void addHistoryData(const DemoOptions& options, const platform::data::DataContext& data) {
    std::vector<std::string> headers, lines, closings, expenses, movements;
    // Runs on across the closings without restarting, so the second closing starts at 0199999992.
    int number = 99999988;
    for (const Closing& c : kClosings) {
        const std::string date = dateBefore(options.date, c.daysBefore);
        std::string first, last;
        std::int64_t paid = 0;
        for (const HistoryDocument& d : c.documents) {
            const std::string id = "01" + std::to_string(number++);
            std::int64_t subtotal = 0;
            int n = 0;
            for (const Sold& s : d.lines) {
                lines.push_back(historyLine(s, id, ++n, date, d.table));
                subtotal += s.price * s.quantity;
            }
            headers.push_back(historyHeader(d, id, date, c.number, subtotal));
            // The first id is kept once and the last is overwritten by each document, so the range
            // also covers annulled and receivable documents. A closing without documents would
            // leave both empty.
            if (first.empty()) first = id;
            last = id;
            // Only paid documents count, tax included. For closing 00000038 that is 8120 plus
            // 5220, or 13340 cents.
            if (d.status == FacturasT::paid) paid += subtotal + subtotal * kTaxPercent / 100;
        }
        closings.push_back(closingRecord(date, c, first, last, paid));
        // Exactly two expenses are read by index without a check, so every closing in the table
        // must list at least two; any beyond that are ignored.
        for (int n = 0; n < 2; ++n)
            expenses.push_back(expenseHistory(date, n, c.expenses[static_cast<std::size_t>(n)].first,
                                              c.expenses[static_cast<std::size_t>(n)].second));
    }
    addDeskTwoHistory(options, headers, lines, movements);
    startup::writeRecords(data, records::HistoricoT::file, headers);
    startup::writeRecords(data, records::HistoricoR::file, lines);
    startup::writeRecords(data, records::Cierres::file, closings);
    startup::writeRecords(data, records::GastosH::file, expenses);
    startup::writeRecords(data, records::Operaciones::file, movements);
}

}  // namespace tools::demo
