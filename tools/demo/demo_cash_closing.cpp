// The demo's closing data: the table types (SALON, TERRAZA, BARRA; the
// terrace tables carry type 2) and two payments on account of desk 01, one
// open, which the desk's closing counts, and one stamped with closing
// 00000001, which it leaves out.
#include <string>
#include <vector>

#include "records/cuentasporcobrar.h"
#include "records/record.h"
#include "records/tiposmesa.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

using platform::values::Decimal;
using records::CuentasPorCobrar;

std::string tableType(std::string_view code, std::string_view name) {
    records::Record<records::TiposMesa> r;
    r.setText(records::TiposMesa::tableTypeCode, code);
    r.setText(records::TiposMesa::tableTypeName, name);
    return std::string(r.bytes());
}

// A payment on account of customer V12345678 at desk 01: `cash` in cash and
// `card` on a credit card, both in cents.
std::string paymentOnAccount(std::string_view date, std::string_view time, std::string_view closing, std::int64_t cash,
                             std::int64_t card) {
    records::Record<CuentasPorCobrar> r;
    r.mutableBytes()[CuentasPorCobrar::status.offset] = '0';
    for (const auto& customer : {CuentasPorCobrar::customerCode, CuentasPorCobrar::customerCode2,
                                 CuentasPorCobrar::customerCode3, CuentasPorCobrar::customerCode4})
        r.setText(customer, "V12345678");
    r.setCode(CuentasPorCobrar::documentNumber, "00000000");
    r.setCode(CuentasPorCobrar::documentNumber2, "00000000");
    r.setText(CuentasPorCobrar::timeWritten, time);
    for (const auto& at : {CuentasPorCobrar::date2, CuentasPorCobrar::date3, CuentasPorCobrar::date4,
                           CuentasPorCobrar::date5, CuentasPorCobrar::date6})
        r.setDate(at, date);
    r.setText(CuentasPorCobrar::kind, CuentasPorCobrar::paymentOnAccount);
    r.setCode(CuentasPorCobrar::desk, "01");
    r.setCode(CuentasPorCobrar::closingNumber, closing);
    r.setText(CuentasPorCobrar::description, "ABONO A CUENTA");
    r.move(CuentasPorCobrar::amount, Decimal{cash + card, 2});
    r.move(CuentasPorCobrar::percentageAmount, Decimal{0, 2});
    for (int n = 1; n <= CuentasPorCobrar::paymentRows; ++n) {
        r.setDigit(CuentasPorCobrar::rowType(n), 0);
        r.move(CuentasPorCobrar::rowAmount(n), Decimal{0, 2});
    }
    r.setDigit(CuentasPorCobrar::rowType(1), 1);
    r.move(CuentasPorCobrar::rowAmount(1), Decimal{cash, 2});
    r.setDigit(CuentasPorCobrar::rowType(2), 4);
    r.move(CuentasPorCobrar::rowAmount(2), Decimal{card, 2});
    r.move(CuentasPorCobrar::amountPaid, Decimal{cash + card, 2});
    r.setCode(CuentasPorCobrar::issuingDesk, "01");
    return std::string(r.bytes());
}

}  // namespace

void addCashClosingData(const DemoOptions& options, const platform::data::DataContext& data) {
    startup::writeRecords(data, records::TiposMesa::file,
                          {tableType("1", "SALON"), tableType("2", "TERRAZA"), tableType("3", "BARRA")});
    startup::writeRecords(data, CuentasPorCobrar::file,
                          {paymentOnAccount(options.date, "09150000", "00000000", 5000, 2500),
                           paymentOnAccount(options.date, "08000000", "00000001", 10000, 0)});
}

}  // namespace tools::demo
