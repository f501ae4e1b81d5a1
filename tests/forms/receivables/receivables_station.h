// A station with the receivables' surroundings: empty data files, the
// company and the working date in their shared items as the login leaves
// them, the receivables desk "01" as the options menu sets it, the customers
// of the fixture (one name with an apostrophe and a control byte), three
// payment forms and the fixture's movements. A case opens frmCuentasPorCobrar
// directly.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/empresas.h"
#include "records/formaspago.h"
#include "records/items/closing.h"
#include "records/items/startup.h"
#include "tests/forms/receivables/receivables_fixture.h"
#include "tests/support/station_fixture.h"

namespace receivablestest {

namespace items = records::items;

inline std::string customer(std::string_view code, std::string_view name) {
    records::Record<records::Clientes> r;
    r.setText(records::Clientes::customerCode, code);
    r.setText(records::Clientes::customerName, name);
    r.setText(records::Clientes::fiscalId, "V-0" + std::string(code));
    r.setText(records::Clientes::address, "AV. LIBERTADOR, CARACAS");
    return std::string(r.bytes());
}

inline std::string paymentForm(std::string_view code, std::string_view name, int type) {
    records::Record<records::FormasPago> r;
    r.setText(records::FormasPago::paymentFormCode, code);
    r.setText(records::FormasPago::paymentFormName, name);
    r.setDigit(records::FormasPago::paymentType, type);
    return std::string(r.bytes());
}

// A script line as the scripts write it: 500 characters.
inline std::string scriptVar(std::string_view name, std::string_view value) {
    std::string n(name), v(value);
    n.resize(30, ' ');
    v.resize(250, ' ');
    std::string line = "<VAR " + n + "='" + v + "'>";
    line.resize(500, ' ');
    return line;
}
inline std::string scriptLine(std::string_view text) {
    std::string line(text);
    line.resize(500, ' ');
    return line;
}

class ReceivablesStation : public ostrel::testing::StationFixture {
public:
    ReceivablesStation() : StationFixture({.demo = false}) {
        records::Record<records::Empresas> company;
        company.setText(records::Empresas::companyName, "RESTAURANT EL FOGON C.A.");
        company.setText(records::Empresas::taxId, "J-12345678-9");
        item(items::kRegEmpPar).set(company.bytes());
        item(items::kFechaSistema).set("20261214");
        records::Record<records::Cajas> desk;  // the customer look-up lists up to 10
        desk.setCode(records::Cajas::deskCode, "01");
        desk.move(records::Cajas::customerLookupSetting, platform::values::Decimal{10, 0});
        item(items::kReg07Par).set(desk.bytes());
        item(items::kCajaGlobalExternal).set("01");
        load("CLIENTES", {customer("C1", std::string("ANA D'LEON") + '\x01' + "PEREZ"), customer("C2", "LUIS MORA")});
        load("FORMASPAGO", {paymentForm("001", "EFECTIVO", 1), paymentForm("002", "TARJETA CREDITO", 4),
                            paymentForm("005", "CHEQUE", 2)});
        load(records::CuentasPorCobrar::file, fixture());
    }

    ostrel::testing::StationRun browse(std::string_view script) { return run(script, "frmCuentasPorCobrar"); }

    // A file under the working folder, in lines of its CR LF ends.
    std::vector<std::string> lines(const std::string& relative) const {
        std::ifstream in(workdir().path() / relative, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> out;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos) break;
            out.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }

    std::vector<std::string> movements() const {
        std::vector<std::string> all;
        platform::data::IndexedFile f(data(), records::CuentasPorCobrar::file);
        if (!f.open(platform::data::OpenMode::ReadOnly).ok()) return all;
        EXPECT_TRUE(f.scan([&](std::string_view r) {
            all.emplace_back(r);
            return true;
        }).ok());
        (void)f.close();
        return all;
    }
};

}  // namespace receivablestest
