// The demo's payment forms (FORMASPAGO): cash first, cheque, the two cards, a
// food voucher, dollars carrying the 3,00 % surcharge and a currency-2 form,
// each with its fiscal payment code.
#include <string>
#include <vector>

#include "records/formaspago.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

namespace {

struct Form {
    std::string_view code;
    std::string_view name;
    int type;
    int surcharge = 0;                 // flag
    std::int64_t percentageCents = 0;  // surcharge percentage
    std::string_view fiscalCode = "01";
};

std::string image(const Form& f) {
    records::Record<records::FormasPago> r;
    r.setText(records::FormasPago::paymentFormCode, f.code);
    r.setText(records::FormasPago::paymentFormName, f.name);
    r.move(records::FormasPago::surchargePercentage, platform::values::Decimal{f.percentageCents, 2});
    r.setDigit(records::FormasPago::paymentType, f.type);
    r.setDigit(records::FormasPago::surchargeFlag, f.surcharge);
    r.setText(records::FormasPago::fiscalCode, f.fiscalCode);
    return std::string(r.bytes());
}

}  // namespace

void addPaymentData(const DemoOptions&, const platform::data::DataContext& data) {
    const Form forms[] = {
        {"001", "EFECTIVO", 1, 0, 0, "01"},       {"002", "CHEQUE", 2, 0, 0, "02"},
        {"003", "TARJETA DEBITO", 3, 0, 0, "03"}, {"004", "TARJETA CREDITO", 4, 0, 0, "04"},
        {"005", "CESTA TICKET", 5, 0, 0, "05"},   {"006", "DOLARES", 7, 1, 300, "06"},
        {"007", "PESOS", 8, 0, 0, "07"},
    };
    std::vector<std::string> images;
    for (const Form& f : forms) images.push_back(image(f));
    startup::writeRecords(data, records::FormasPago::file, images);
}

}  // namespace tools::demo
