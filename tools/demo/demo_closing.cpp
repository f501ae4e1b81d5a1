// The cash-desk administration of the demo day: expenses of desks 01 and 02
// (one of them an adjustment), audit records of both kinds at desk 01 (a
// deleted line with its reason and supervisor, a voided order of two lines)
// and one set aside ("*"), and the retired printer 007, deactivated, which
// the closing-report printer list leaves out.
#include "records/auditorias.h"
#include "records/gastos.h"
#include "records/impresoras.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

using platform::values::Decimal;
using records::Auditorias;
using records::Gastos;
using records::Record;

namespace {

// One expense record. The key is a single text: the two-digit desk, then eight digits of time, so
// "0109150000" is desk 01 at 09:15. The amount is signed, and the adjustment goes in as -20.00.
std::string expense(std::string_view key, std::string_view text, Decimal amount) {
    Record<Gastos> r;
    r.setText(Gastos::expenseKey, key);
    r.setText(Gastos::description, text);
    r.move(Gastos::amount, amount);
    return std::string(r.bytes());
}

// What varies between the demo's audit records; audit() fills in the rest. The views do not own
// their text, and the callers pass literals, which outlive the call.
struct Audit {
    std::string_view status, time, kind, product, productText;
    Decimal quantity, price;
    std::string_view supervisor, reason;
};

// Desk, user, table and entry time are the same for each record, so the records differ just in the
// fields of `a`.
std::string audit(std::string_view date, const Audit& a) {
    Record<Auditorias> r;
    r.setText(Auditorias::status, a.status);
    r.setCode(Auditorias::deskCode, "01");
    r.setDate(Auditorias::date, date);
    r.setText(Auditorias::time, a.time);
    r.setText(Auditorias::kind, a.kind);
    r.setText(Auditorias::userName, "JOSE PEREZ");
    r.setText(Auditorias::tableCode, "0001");
    r.setText(Auditorias::productCode, a.product);
    r.setText(Auditorias::productText, a.productText);
    r.move(Auditorias::quantity, a.quantity);
    r.move(Auditorias::unitPrice, a.price);
    // Derived here, so the amount cannot disagree with its factors: 1.50 juices at 15.00 give
    // 22.50.
    r.move(Auditorias::lineAmount, a.quantity * a.price);
    r.setText(Auditorias::entryTime, "08301500");
    r.setText(Auditorias::authorizingUser, a.supervisor);
    r.setText(Auditorias::reason, a.reason);
    return std::string(r.bytes());
}

}  // namespace

void addClosingData(const DemoOptions& options, const platform::data::DataContext& data) {
    startup::writeRecords(data, Gastos::file,
                          {expense("0109150000", "HIELO", {4500, 2}),
                           expense("0111300000", "GAS PARA LA COCINA", {18000, 2}),
                           expense("0116450000", "AJUSTE DE CAJA", {-2000, 2}),
                           expense("0210000000", "LIMONES PARA LA BARRA", {3550, 2})});
    // Kind "1" carries a supervisor and a reason, kind "2" leaves both blank. The two lines of the
    // voided order have times that differ in the last digit, 10000001 and 10000002, so no two
    // records here share a time.
    startup::writeRecords(
        data, Auditorias::file,
        {audit(options.date, {" ", "09300000", "1", "REF01", "REFRESCO 355ML", {100, 2}, {1000, 2}, "MARIA LOPEZ",
                              "EL CLIENTE CAMBIO DE PEDIDO"}),
         audit(options.date, {" ", "10000001", "2", "HAMB01", "HAMBURGUESA", {200, 2}, {3000, 2}, "", ""}),
         audit(options.date, {" ", "10000002", "2", "JUG01", "JUGO NATURAL", {150, 2}, {1500, 2}, "", ""}),
         audit(options.date, {"*", "11000001", "1", "CAF01", "CAFE", {100, 2}, {1500, 2}, "MARIA LOPEZ",
                              "APARTADO: NO SE LISTA"})});
    Record<records::Impresoras> retired;
    // The status is the record's first byte and is set directly; 'A' is what marks this printer as
    // deactivated.
    retired.mutableBytes()[0] = 'A';
    retired.setCode(records::Impresoras::printerCode, "007");
    retired.setText(records::Impresoras::printerName, "IMPRESORA RETIRADA");
    retired.setText(records::Impresoras::commandBefore, "PRINT /D:LPT7");
    retired.setText(records::Impresoras::model, records::Impresoras::noModel);
    startup::writeRecords(data, records::Impresoras::file, {std::string(retired.bytes())});
}

}  // namespace tools::demo
