// Receivable movements for the tests, built as the payment form and the
// payment of receivables write them, and the hand-computed fixture of one
// customer: a document paid whole, one paid in part, one overpaid, a zero
// movement, a reference whose first movement by time of day is a "CA", and
// the records of the next customers in key order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/decimal.h"
#include "records/cuentasporcobrar.h"
#include "records/record.h"

namespace receivablestest {

using records::CuentasPorCobrar;

inline platform::values::Decimal d(const char* text) { return *platform::values::parseDecimal(text); }

struct Movement {
    std::string_view customer;
    std::string_view document;  // 8 digits
    std::string_view time;      // HHMMSScc
    std::string_view kind;      // "FA" / "CA"
    const char* amount;         // signed
    std::string_view date = "20261201";
    std::string_view description = "";
};

inline std::string movement(const Movement& m) {
    records::Record<CuentasPorCobrar> r;
    r.setText(CuentasPorCobrar::status, "0");
    for (const auto& code : {CuentasPorCobrar::customerCode, CuentasPorCobrar::customerCode2,
                             CuentasPorCobrar::customerCode3, CuentasPorCobrar::customerCode4})
        r.setText(code, m.customer);
    r.setCode(CuentasPorCobrar::documentNumber, m.document);
    r.setCode(CuentasPorCobrar::documentNumber2, m.document);
    r.setText(CuentasPorCobrar::timeWritten, m.time);
    for (const auto& date : {CuentasPorCobrar::date2, CuentasPorCobrar::date3, CuentasPorCobrar::date4,
                             CuentasPorCobrar::date5, CuentasPorCobrar::date6})
        r.setDate(date, m.date);
    r.setText(CuentasPorCobrar::kind, m.kind);
    if (m.kind == "CA") {  // taken into a closing of desk 01 already
        r.setCode(CuentasPorCobrar::desk, "01");
        r.setCode(CuentasPorCobrar::closingNumber, "00000001");
    }
    r.setText(CuentasPorCobrar::description,
              m.description.empty() ? (m.kind == "FA" ? "FACTURACION..." : "PAGO...") : m.description);
    r.move(CuentasPorCobrar::amount, d(m.amount));
    return std::string(r.bytes());
}

// Customer "C1", working date 20261214:
//   00000001 FA 100,00 due 20261201, CA -100,00        paid whole: no balance
//   00000002 FA 100,00 due 20261214, CA -30,00         70,00 owed, not overdue
//   00000003 FA 50,00 due 20261213, CA -60,00          10,00 credit, overdue
//   00000004 FA 0,00                                   no balance
//   00000005 CA -20,00 at 08:00 on 20261210, FA 70,50 at 15:00 on 20261205 (due
//            20261205): 50,50 owed, overdue, the row taken from the "CA"
//   00000006 FA 0,50 due 20261214                      0,50 owed
// then "C10" (a code that starts like it) and "C2".
inline std::vector<std::string> fixture() {
    return {
        movement({"C1", "00000001", "10000000", "FA", "100.00"}),
        movement({"C1", "00000001", "11000000", "CA", "-100.00", "20261202"}),
        movement({"C1", "00000002", "09000000", "FA", "100.00", "20261214", "FACTURA D'ORO"}),
        movement({"C1", "00000002", "10000000", "CA", "-30.00", "20261214"}),
        movement({"C1", "00000003", "09000000", "FA", "50.00", "20261213"}),
        movement({"C1", "00000003", "10000000", "CA", "-60.00", "20261213"}),
        movement({"C1", "00000004", "09000000", "FA", "0.00"}),
        movement({"C1", "00000005", "08000000", "CA", "-20.00", "20261210"}),
        movement({"C1", "00000005", "15000000", "FA", "70.50", "20261205"}),
        movement({"C1", "00000006", "12000000", "FA", "0.50", "20261214"}),
        movement({"C10", "00000001", "10000000", "FA", "999.00"}),
        movement({"C2", "00000007", "10000000", "FA", "5.00"}),
    };
}

}  // namespace receivablestest
