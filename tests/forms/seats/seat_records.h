// Record builders for the seat and waiter form tests, as the back office and
// the order screen write them, and the stand-ins for the forms these forms
// open (the order screen, the split form): each closes as soon as it opens,
// so the transcript shows that it was opened.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/station_main.h"
#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "tests/support/station_fixture.h"

namespace seatstest {

inline std::string table(std::string_view code, std::string_view name = "MESA", char status = ' ') {
    records::Record<records::Mesas> r;
    r.mutableBytes()[0] = status;
    r.setText(records::Mesas::tableCode, code);
    r.setText(records::Mesas::tableName, name);
    r.setText(records::Mesas::areaCode, "1");
    return std::string(r.bytes());
}

inline std::string order(std::string_view tableCode, std::int64_t totalCents, std::string_view waiter = "001") {
    records::Record<records::PedidosT> r;
    r.setText(records::PedidosT::tableCode, tableCode);
    r.setCode(records::PedidosT::waiterCode, waiter);
    r.move(records::PedidosT::total, platform::values::Decimal{totalCents, 2});
    return std::string(r.bytes());
}

// A document of `tableCode` dated 20261214; status blank = issued, unpaid.
inline std::string document(std::string_view id, std::string_view tableCode, char status) {
    records::Record<records::FacturasT> r;
    r.mutableBytes()[0] = status;
    r.setKey(0, id);
    r.setText(records::FacturasT::tableCode, tableCode);
    r.setDate(records::FacturasT::documentDate, "20261214");
    return std::string(r.bytes());
}

inline std::string waiter(std::string_view code, std::string_view name, std::string_view password = "",
                          char status = ' ') {
    records::Record<records::Mesoneros> r;
    r.mutableBytes()[0] = status;
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    r.setText(records::Mesoneros::password, password);
    return std::string(r.bytes());
}

using UserDigits = std::initializer_list<std::pair<records::DigitField<records::Usuarios>, char>>;

// The logged-in user as REG-USR-PAR holds it.
inline std::string user(UserDigits digits = {}) {
    records::Record<records::Usuarios> r;
    r.setText(records::Usuarios::accessCode, "1234");
    r.setText(records::Usuarios::userName, "ANA PEREZ");
    for (const auto& [field, value] : digits) r.mutableBytes()[static_cast<std::size_t>(field.offset)] = value;
    return std::string(r.bytes());
}

// The company as REG-EMP-PAR holds it, with the waiter-code switch.
inline std::string company(char waiterCaptions) {
    records::Record<records::Empresas> r;
    r.mutableBytes()[static_cast<std::size_t>(records::Empresas::waiterCaptions.offset)] = waiterCaptions;
    return std::string(r.bytes());
}

// The system's module with the order screen and the split form standing in.
class Module {
public:
    Module();
    app::StationModule from(std::string_view startForm) const {
        return app::StationModule{catalog_, programs_, std::string(startForm)};
    }

private:
    platform::forms::Catalog catalog_;
    platform::forms::ProgramRegistry programs_;
};

}  // namespace seatstest
