// The closing report of a desk; see closing_report.h.
#include "forms/closing/closing_report.h"

#include <algorithm>

#include "forms/common/record_access.h"
#include "forms/common/reports/report_file.h"
#include "platform/data/line_file.h"
#include "platform/log/log.h"
#include "records/login.h"
#include "records/tiposmesa.h"

namespace forms::closing {

using common::report::amountLine;
using common::report::countLine;
using common::report::currencyLine;
using common::report::Line;
using common::report::titleLine;
using platform::values::isZero;

namespace {

const std::string kHyphens(40, '-');
constexpr std::string_view kUnknownType = "???..";

// The result has exactly `width` characters, cut or filled with blanks, so the fixed positions
// used in heading and userLog always exist.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// Both sides are brought to 20 characters, so trailing blanks in the closing type make no
// difference.
bool isZCut(std::string_view tipoCierre) { return padded(tipoCierre, 20) == padded("CORTE Z", 20); }

// The number that opens each Line is its advance, which writeReportFile hands on as the line's
// spacing.
void heading(std::vector<Line>& out, const ClosingReportInput& in) {
    const common::ReportHeading& h = in.heading;
    out.push_back({1, common::ReportLine().put(3, h.companyCode).put(7, 36, h.companyName).text()});
    out.push_back({1, common::ReportLine().put(3, 12, h.taxIdLabel).put(14, 25, h.taxId).text()});
    std::string cut = padded(in.tipoCierre, 20);
    // The closing number takes the eight characters from position 8, just after "CORTE Z" and a
    // blank, giving for example "CORTE Z 00000123"; the text stays 20 characters long. Other
    // closing types print without a number.
    if (isZCut(in.tipoCierre)) cut.replace(8, 8, padded(in.closingNumber, 8));
    out.push_back({2, titleLine(cut)});
    out.push_back({1, titleLine("CAJA: " + padded(in.desk, 2))});
    out.push_back({2, common::ReportLine().put(3, "Fecha: ").put(10, h.date).put(22, "Hora: ").put(28, h.time).text()});
    out.push_back({2, titleLine(kHyphens)});
    out.push_back({1, titleLine("CONCEPTO                           MONTO")});
    out.push_back({1, titleLine(kHyphens)});
}

// Prints the figures as they stand, with no arithmetic of its own, so a change to how a total is
// made belongs in the computation.
void moneySections(std::vector<Line>& out, const DeskFigures& f) {
    out.push_back({1, titleLine("TOTALES COMPUTADOR")});
    out.push_back({1, amountLine("EFECTIVO COMPUTADOR.:", f.cash)});
    out.push_back({1, amountLine("DEBITOS COMPUTADOR..:", f.debit)});
    out.push_back({1, amountLine("CREDITOS COMPUTADOR.:", f.credit)});
    out.push_back({1, amountLine("BONOS COMPUTADOR....:", f.vouchers)});
    out.push_back({1, amountLine("TRANSF. COMPUTADOR..:", f.transfers)});
    out.push_back({1, amountLine("OTROS COMPUTADOR....:", f.others)});
    out.push_back({1, amountLine("DIVISAS 1 COMPUTADOR:", f.currency1Local)});
    // The foreign units, under the local value of the same currency.
    out.push_back({1, currencyLine("Div. 1:", f.currency1Foreign)});
    out.push_back({1, amountLine("DIVISAS 2 COMPUTADOR:", f.currency2Local)});
    out.push_back({1, currencyLine("Div. 2:", f.currency2Foreign)});
    out.push_back({1, amountLine("PROPINAS COMPUT. (-):", f.tips)});
    out.push_back({1, amountLine("GASTOS COMPUT. (-)..:", f.expenses)});
    out.push_back({1, amountLine("TOTAL COMPUTADOR....:", f.computerTotal)});
    out.push_back({2, amountLine("IGTF COMPUTADOR.....:", f.igtf)});

    const CountedMoney& c = f.counted;
    out.push_back({3, titleLine("CONTEO DINERO")});
    out.push_back({1, amountLine("EFECTIVO CONTADO....:", c.cash)});
    out.push_back({1, amountLine("DEBITOS CONTADO.....:", c.debit)});
    out.push_back({1, amountLine("CREDITOS CONTADO....:", c.credit)});
    out.push_back({1, amountLine("BONOS CONTADO.......:", c.vouchers)});
    // The counted transfers are held in the cheques field, which is also the one the transfers
    // difference uses.
    out.push_back({1, amountLine("TRANSF. CONTADO.....:", c.cheques)});
    out.push_back({1, amountLine("OTROS CONTADO.......:", c.others)});
    // This total comes from the count record itself and is not added up from the lines above.
    out.push_back({2, amountLine("TOTAL CONTADO.......:", c.total)});

    const auto& d = f.differences;
    out.push_back({3, titleLine("DIFERENCIAS")});
    out.push_back({1, amountLine("EFECTIVO DIFERENCIA.:", d[kCashDiff])});
    out.push_back({1, amountLine("DEBITOS DIFERENCIA..:", d[kDebitDiff])});
    out.push_back({1, amountLine("CREDITOS DIFERENCIA.:", d[kCreditDiff])});
    out.push_back({1, amountLine("BONOS DIFERENCIA....:", d[kVouchersDiff])});
    out.push_back({1, amountLine("TRANSF. DIFERENCIA..:", d[kTransfersDiff])});
    out.push_back({1, amountLine("OTROS DIFERENCIA....:", d[kOthersDiff])});
    out.push_back({1, amountLine("DIVISAS DIFERENCIA..:", d[kCurrencyDiff])});
}

void detailsAndSummary(std::vector<Line>& out, const DeskFigures& f, bool waitersShareLine) {
    out.push_back({3, titleLine("DETALLES")});
    out.push_back({1, countLine("DOC. ANULADOS..:", f.annulled.count, f.annulled.amount)});
    out.push_back({1, countLine("DOC. X COBRAR..:", f.toReceivables.count, f.toReceivables.amount)});
    out.push_back({1, countLine("DOC.NO COBRADOS:", f.notPaid.count, f.notPaid.amount)});
    out.push_back({1, countLine("MESAS ABIERTAS.:", f.openOrders.count, f.openOrders.amount)});
    // These are the paid documents; the annulled ones are on the first line of the section.
    out.push_back({1, countLine("DOC. CANCELADOS:", f.paid.count, f.paid.amount)});
    out.push_back({1, countLine("CXC. COBRADAS..:", f.onAccount.count, f.onAccount.amount)});

    out.push_back({3, titleLine("RESUMEN")});
    out.push_back({1, amountLine("SUBTOTAL............:", f.subtotal)});
    out.push_back({1, amountLine("IVA.................:", f.tax)});
    out.push_back({1, amountLine("SUBTOTAL + IVA......:", f.subtotalPlusTax)});
    // Switching this line off only hides it; the total below keeps its value.
    if (waitersShareLine) out.push_back({1, amountLine("% MESONEROS.........:", f.waitersShare)});
    out.push_back({1, amountLine("TOTAL ..............:", f.total)});
}

// A type needs both a paid document and a subtotal other than zero. tableTypeNames applies the
// same test, so names are looked up for exactly the types that print.
bool printsType(const TableTypeSums& t) { return !isZero(t.documents) && !isZero(t.subtotal); }

void tableTypes(std::vector<Line>& out, const DeskFigures& f, const std::array<std::string, 9>& names) {
    for (std::size_t n = 0; n < f.tableTypes.size(); ++n) {
        const TableTypeSums& t = f.tableTypes[n];
        if (!printsType(t)) continue;
        out.push_back({2, amountLine(padded(names[n], 17) + ":", t.documents)});
        // Twelve blanks bring these 9-character labels to 21, the width of the labels in the money
        // sections.
        const std::string gap(12, ' ');
        out.push_back({1, amountLine("SUBTOTAL:" + gap, t.subtotal)});
        out.push_back({1, amountLine("IVA.....:" + gap, t.tax)});
        out.push_back({1, amountLine("SERVICIO:" + gap, t.service)});
        out.push_back({1, amountLine("TOTAL...:" + gap, t.total)});
    }
}

// Users and userTotal are matched by position, so the caller must give the users in the order of
// FigureSettings::userCodes; the loop stops at the shorter list. A user whose total is zero is
// left out together with any currency amount.
void salesByUser(std::vector<Line>& out, const DeskFigures& f, const std::vector<ReportUser>& users) {
    out.push_back({2, titleLine(" *** VENTAS POR USUARIOS *** ")});
    for (std::size_t n = 0; n < users.size() && n < f.userTotal.size(); ++n) {
        if (isZero(f.userTotal[n])) continue;
        out.push_back({2, amountLine(padded(users[n].name, 17) + ":", f.userTotal[n])});
        out.push_back({1, amountLine("   DIVISA" + std::string(8, ' ') + ":", f.userCurrency[n])});
    }
}

void kitchenCounts(std::vector<Line>& out, const ClosingReportInput& in) {
    out.push_back({2, titleLine(" *** CONSECUTIVO COMANDAS *** ")});
    const Decimal one{1, 0};
    for (std::size_t n = 0; n < in.kitchenCounters.size(); ++n) {
        const Decimal counter = in.kitchenCounters[n];
        // The count printed is the counter less one: 58 prints as 57, and a counter of 1 or less
        // prints no line. Only the last five digits are kept, so 123457 gives 23456 and 100001
        // gives 0.
        if (!(counter > one)) continue;
        const long long count = platform::values::wholePart(counter - one) % 100000;
        out.push_back({1, amountLine(padded(in.printerNames[n], 17) + ":", Decimal{count, 0})});
    }
}

void userLog(std::vector<Line>& out, const std::vector<LoginEntry>& logins) {
    out.push_back({2, titleLine(" *** E/S USUARIOS ESTE DIA *** ")});
    for (const LoginEntry& e : logins) {
        // Padding first keeps substr in range when the time is short. Only hours and minutes
        // print, 13052200 as 13:05, and the kind is cut to four characters, ENTRADA to ENTR.
        const std::string time = padded(e.time, 8);
        out.push_back({1, titleLine(padded(e.userName, 11) + " " + time.substr(0, 2) + ":" + time.substr(2, 2) + " " +
                                    padded(e.kind, 4))});
    }
}

}  // namespace

// The sections are pushed in the order they print. Nothing is read here: the table names, users,
// counters and logins for the sections switched on must already be in the input. The report ends
// with a blank line whose advance is 10.
std::vector<Line> closingReportLines(const DeskFigures& figures, const ClosingReportInput& input) {
    std::vector<Line> out;
    heading(out, input);
    moneySections(out, figures);
    detailsAndSummary(out, figures, input.waitersShareLine);
    if (input.tableTypes) tableTypes(out, figures, input.tableTypeNames);
    if (input.salesByUser) salesByUser(out, figures, input.users);
    if (input.kitchenCounts) kitchenCounts(out, input);
    if (input.userLog) userLog(out, input.logins);
    out.push_back({10, std::string(common::report::kLineWidth, ' ')});
    return out;
}

std::array<std::string, 9> tableTypeNames(const platform::data::DataContext& data, const DeskFigures& figures) {
    std::array<std::string, 9> names;
    // Filled before the file is opened, so a failed open or a type not found leaves the
    // placeholder in place.
    names.fill(std::string(kUnknownType));
    common::OpenFile file(data, records::TiposMesa::file);
    if (!file.ok()) return names;
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (!printsType(figures.tableTypes[n])) continue;
        // Entry 0 is type 1, so the key is the index plus one, a single digit.
        const auto found = common::findByKey<records::TiposMesa>(file.file(), std::to_string(n + 1));
        if (found && found->text(records::TiposMesa::status) != "*")
            names[n] = std::string(found->text(records::TiposMesa::tableTypeName));
    }
    return names;
}

std::vector<LoginEntry> loginsOf(const platform::data::DataContext& data, std::string_view date) {
    std::vector<LoginEntry> entries;
    common::OpenFile file(data, records::Login::file);
    if (!file.ok()) return entries;
    // The key begins with the date, so reading starts at the day's lowest key and the first entry
    // of another date ends it. The texts are copied into the entries before next() is called
    // again.
    common::KeyOrder<records::Login> order(file.file(), std::string(date) + "00000000");
    while (const auto* entry = order.next()) {
        if (entry->date(records::Login::date) != date) break;
        entries.push_back({std::string(entry->text(records::Login::userName)),
                           std::string(entry->text(records::Login::time)),
                           std::string(entry->text(records::Login::kind))});
    }
    return entries;
}

std::string closingReportName(std::string_view closingNumber) { return "CI-" + std::string(closingNumber); }

bool writeReportFile(const platform::data::StationPaths& paths, std::string_view name, const std::vector<Line>& lines) {
    common::ReportFile file(paths, name);
    // Single writes are not checked here; finish() alone gives the outcome the caller gets. The
    // advance becomes a Spacing value, and the sections above use 1, 2, 3 and 10.
    for (const Line& line : lines) file.write(line.text, static_cast<platform::data::Spacing>(line.advance));
    return file.finish();
}

}  // namespace forms::closing
