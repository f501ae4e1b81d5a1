// The demo's closing data: the table types (SALON, TERRAZA, BARRA; the
// terrace tables carry type 2) and the receivables: documents of desks 01 and
// 02 sent to receivables by three customers, and two payments on account of
// desk 01 on V12345678's documents, one open, which the desk's closing
// counts, and one stamped with closing 00000001, which it leaves out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/payment/receivables_movement.h"
#include "records/facturas_t.h"

#include "records/cuentasporcobrar.h"
#include "records/record.h"
#include "records/tiposmesa.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

using platform::values::Decimal;
using records::CuentasPorCobrar;

// The date `days` before YYYYMMDD.
std::string daysEarlier(std::string_view yyyymmdd, int days) {
    const std::chrono::year_month_day day{
        std::chrono::year{std::stoi(std::string(yyyymmdd.substr(0, 4)))},
        std::chrono::month{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(4, 2))))},
        std::chrono::day{static_cast<unsigned>(std::stoi(std::string(yyyymmdd.substr(6, 2))))}};
    const std::chrono::year_month_day earlier{std::chrono::sys_days{day} - std::chrono::days{days}};
    char text[32];  // room for whatever the fields could hold
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(earlier.year()),
                  static_cast<unsigned>(earlier.month()), static_cast<unsigned>(earlier.day()));
    return text;
}

std::string tableType(std::string_view code, std::string_view name) {
    records::Record<records::TiposMesa> r;
    r.setText(records::TiposMesa::tableTypeCode, code);
    r.setText(records::TiposMesa::tableTypeName, name);
    return std::string(r.bytes());
}

// A payment on account of customer V12345678 at desk 01 on document
// `reference`, as the payment of receivables writes it: `cash` in cash (form
// 001) and `card` on a credit card (form 004), both in cents.
std::string paymentOnAccount(std::string_view date, std::string_view time, std::string_view closing,
                             std::string_view reference, std::int64_t cash, std::int64_t card) {
    records::Record<CuentasPorCobrar> r;
    r.mutableBytes()[CuentasPorCobrar::status.offset] = '0';
    for (const auto& customer : {CuentasPorCobrar::customerCode, CuentasPorCobrar::customerCode2,
                                 CuentasPorCobrar::customerCode3, CuentasPorCobrar::customerCode4})
        r.setText(customer, kDemoDocumentCustomer);
    r.setCode(CuentasPorCobrar::documentNumber, reference);
    r.setCode(CuentasPorCobrar::documentNumber2, reference);
    r.setText(CuentasPorCobrar::timeWritten, time);
    for (const auto& at : {CuentasPorCobrar::date2, CuentasPorCobrar::date3, CuentasPorCobrar::date4,
                           CuentasPorCobrar::date5, CuentasPorCobrar::date6})
        r.setDate(at, date);
    r.setText(CuentasPorCobrar::kind, CuentasPorCobrar::paymentOnAccount);
    r.setCode(CuentasPorCobrar::desk, "01");
    r.setCode(CuentasPorCobrar::closingNumber, closing);
    r.setText(CuentasPorCobrar::description, "PAGO...");
    r.move(CuentasPorCobrar::amount, Decimal{-(cash + card), 2});
    const auto& unassigned = CuentasPorCobrar::percentageAmount;
    std::fill_n(r.mutableBytes().begin() + unassigned.offset, unassigned.length, '0');
    for (int n = 1; n <= CuentasPorCobrar::paymentRows; ++n) {
        r.setDigit(CuentasPorCobrar::rowType(n), 0);
        r.setCode(CuentasPorCobrar::rowCode(n), "000");
        r.move(CuentasPorCobrar::rowAmount(n), Decimal{0, 2});
        r.setCode(CuentasPorCobrar::rowEnd(n), "000");
    }
    r.setDigit(CuentasPorCobrar::rowType(1), 1);
    r.setCode(CuentasPorCobrar::rowCode(1), "001");
    r.move(CuentasPorCobrar::rowAmount(1), Decimal{cash, 2});
    r.setDigit(CuentasPorCobrar::rowType(2), 4);
    r.setCode(CuentasPorCobrar::rowCode(2), "004");
    r.move(CuentasPorCobrar::rowAmount(2), Decimal{card, 2});
    r.move(CuentasPorCobrar::amountPaid, Decimal{cash + card, 2});
    r.move(CuentasPorCobrar::change, Decimal{0, 2});
    return std::string(r.bytes());
}

// A document of `desk` sent to receivables `daysBefore` the demo date, as
// the payment form records it.
std::string documentSent(const DemoOptions& options, std::string_view desk, std::string_view number,
                         std::string_view customer, std::int64_t cents, int daysBefore, std::string_view time) {
    records::Record<records::FacturasT> header;
    header.setCode(records::FacturasT::issuingDesk, desk);
    header.setCode(records::FacturasT::documentNumber, number);
    header.setText(records::FacturasT::dateAndId, daysEarlier(options.date, daysBefore));
    header.setText(records::FacturasT::customerCode, customer);
    header.move(records::FacturasT::total, Decimal{cents, 2});
    header.move(records::FacturasT::service, Decimal{0, 2});
    return forms::payment::documentSentMovement(header, time);
}

}  // namespace

void addCashClosingData(const DemoOptions& options, const platform::data::DataContext& data) {
    startup::writeRecords(data, records::TiposMesa::file,
                          {tableType("1", "SALON"), tableType("2", "TERRAZA"), tableType("3", "BARRA")});
    startup::writeRecords(data, CuentasPorCobrar::file,
                          {documentSent(options, "01", "00000031", kDemoDocumentCustomer, 17500, 20, "08300000"),
                           paymentOnAccount(options.date, "09150000", "00000000", "00000031", 5000, 2500),
                           documentSent(options, "01", "00000032", kDemoDocumentCustomer, 10000, 10, "07300000"),
                           paymentOnAccount(options.date, "08000000", "00000001", "00000032", 10000, 0),
                           documentSent(options, "02", "00000007", "J-30567890-1", 123450, 3, "11450000"),
                           documentSent(options, "01", "00000033", "J-30567890-1", 25000, 0, "12100000"),
                           documentSent(options, "02", "00000008", "G200012345", 348000, 40, "10200000")});
}

}  // namespace tools::demo
