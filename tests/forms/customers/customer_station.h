// A station with the customer data dialog's surroundings: empty data files,
// the company, the desk and the tax period in their shared items as the
// login leaves them, one open order on table "0012" and one document
// "0100000007", and a few customers. A case names the switches it needs and
// opens frmDatosCliente (or frmConsultaClientes) directly with the caller's
// items set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "records/cajas.h"
#include "records/clientes.h"
#include "records/clientescne.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/items/customers.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "tests/support/station_fixture.h"

namespace customertest {

namespace items = records::items;
using records::Clientes;

// The order, the document and the shared item for the table take their table from here, so the
// dialog finds the records that belong together.
inline constexpr std::string_view kTable = "0012";
inline constexpr std::string_view kDocument = "0100000007";
// Expected in the address box when the code looked up is blank or new, which is how a test tells
// the desk's default from a customer's own address.
inline constexpr std::string_view kDeskAddress = "AV. URDANETA, CARACAS";

// Holds views, not copies: the texts must live until customer() has built the record.
struct Customer {
    std::string_view code;
    std::string_view name;
    char status = ' ';
    std::string_view telephone = "";
    bool backOfficeBytes = false;  // further texts and reserved bytes of its own
};

// Builds a stored customer record. The fiscal number repeats the code; address and e-mail are
// fixed, so a case that needs its own uses newCustomer().
inline std::string customer(const Customer& c) {
    records::Record<Clientes> r;
    // The status is the first byte of the record, with the code right behind it.
    r.mutableBytes()[0] = c.status;
    r.setText(Clientes::customerCode, c.code);
    r.setText(Clientes::customerName, c.name);
    r.setText(Clientes::fiscalId, c.code);
    r.setText(Clientes::address, "LA CANDELARIA");
    r.setText(Clientes::telephone, c.telephone);
    r.setText(Clientes::email, "correo@cliente.ve");
    // Fills fields the dialog does not capture, so that a record rewritten without them would
    // differ.
    if (c.backOfficeBytes) {
        r.setText(Clientes::furtherText1, "CREDITO 30 DIAS");
        r.setText(Clientes::furtherText2, "CONTACTO ADMINISTRACION");
        r.setText(Clientes::reserved, "BO-7 ZONA ESTE");
    }
    // Returns a copy, since the record it was built in ends with the function.
    return std::string(r.bytes());
}

// A customer as the dialog writes a new one: every byte it does not capture blank.
inline std::string newCustomer(std::string_view code, std::string_view name, std::string_view address,
                               std::string_view email = "", std::string_view telephone = "") {
    // Tests compare the stored record with this one byte for byte, so a field the dialog begins to
    // fill must be added here too.
    records::Record<Clientes> r;
    r.setText(Clientes::customerCode, code);
    r.setText(Clientes::customerName, name);
    r.setText(Clientes::fiscalId, code);
    r.setText(Clientes::address, address);
    r.setText(Clientes::email, email);
    r.setText(Clientes::telephone, telephone);
    return std::string(r.bytes());
}

// An open order on kTable. A blank customer code lets the dialog open without a customer; a code
// on file makes it open with that customer shown.
inline std::string order(std::string_view customerCode = "", char decreeByte = '0') {
    records::Record<records::PedidosT> r;
    r.setText(records::PedidosT::tableCode, kTable);
    r.setCode(records::PedidosT::waiterCode, "002");
    r.setText(records::PedidosT::customerCode, customerCode);
    // Written as a raw byte, so a case can store a blank as well as '0' or '1'.
    r.mutableBytes()[records::PedidosT::decreePaymentForm.offset] = decreeByte;
    return std::string(r.bytes());
}

inline std::string document(std::string_view customerCode = "") {
    records::Record<records::FacturasT> r;
    // The document number is the primary key, key 0, and is the same one the shared item names.
    r.setKey(0, kDocument);
    r.setText(records::FacturasT::tableCode, kTable);
    r.setDate(records::FacturasT::documentDate, "20261214");
    r.setText(records::FacturasT::customerCode, customerCode);
    return std::string(r.bytes());
}

// Cases name just the switches they change and the rest keep these defaults. Designated
// initialisers must follow the order of the fields.
struct Switches {
    std::string_view taxLabel = "RIF";
    char decree = '0';    // company 1013
    char registry = '1';  // desk 136
    int listLimit = 10;   // desk 214
};

// The shared items a logged-in station holds, for this test's company and desk.
inline void presetItems(platform::items::Registry& registry, const Switches& s) {
    records::Record<records::Empresas> company;
    company.setText(records::Empresas::taxIdLabel, s.taxLabel);
    company.mutableBytes()[records::Empresas::decree2602.offset] = s.decree;
    registry.bind(items::kRegEmpPar).set(company.bytes());

    records::Record<records::Cajas> desk;
    desk.setCode(records::Cajas::deskCode, "01");
    desk.setText(records::Cajas::defaultCustomerAddress, kDeskAddress);
    desk.mutableBytes()[records::Cajas::registryLookup.offset] = s.registry;
    desk.move(records::Cajas::customerLookupSetting, platform::values::Decimal{s.listLimit, 0});
    registry.bind(items::kReg07Par).set(desk.bytes());

    records::Record<records::Tasasiva> rates;
    // Unscaled value and decimals: 1600 with 2 is 16.00. The decree rate is kept as four digits,
    // so "1600" matches the first rate, "0800" the second and "1200" the third.
    rates.move(records::Tasasiva::rate1, platform::values::Decimal{1600, 2});
    rates.move(records::Tasasiva::rate2, platform::values::Decimal{800, 2});
    rates.move(records::Tasasiva::rate3, platform::values::Decimal{1200, 2});
    registry.bind(items::kRegIvaPar).set(rates.bytes());
    registry.bind(items::kIvaDecreto2602).set("1600");
    registry.bind(items::kMesaLectura).set(kTable);
    registry.bind(items::kDocumentoFiscal).set(kDocument);
    // The dialog is opened for an order unless a case sets the item to kForDocument.
    registry.bind(items::kActualizacionCliente).set(items::kForOrder);
    registry.bind(items::kActiva2602).set("0");
}

// Sets the items and loads the files while it is built, so a case can replace any of them before
// it calls dialog() or lookUp(), which run a script from the named form.
class CustomerStation : public ostrel::testing::StationFixture {
public:
    explicit CustomerStation(const Switches& s = {}) : StationFixture({.demo = false}) {
        presetItems(items(), s);
        load("PEDIDOS-T", {order()});
        load("FACTURAS-T", {document()});
        load("CLIENTES", {customer({"V11111111", "LUISA MARQUEZ", ' ', "0414-1111111"}),
                          customer({"V10101010", "CARLOS RUIZ", Clientes::leftOutOfSearch, "", true})});
        loadRegistry({{"V12", "VICTOR DIAZ"}, {"V99887766", "ROBERTO SILVA"}});
    }

    // The registry at the drive root (the working folder).
    void loadRegistry(const std::vector<std::pair<std::string_view, std::string_view>>& entries) {
        platform::data::IndexedFile registry(data(), records::ClientesCne::file);
        registry.setPath(registryPath());
        EXPECT_TRUE(registry.open(platform::data::OpenMode::Create).ok());
        for (const auto& [identity, name] : entries) {
            records::Record<records::ClientesCne> r;
            r.setText(records::ClientesCne::customerCode, identity);
            r.setText(records::ClientesCne::customerName, name);
            registry.setRecord(r.bytes());
            EXPECT_TRUE(registry.write().ok());
        }
        (void)registry.close();
    }
    // Takes the file's Windows path through the station's own mapping, so the test writes where
    // the station will look.
    std::filesystem::path registryPath() const {
        return platform::data::StationPaths::make(workdir().path(), workdir().station())
            .map(records::ClientesCne::windowsPath)
            .path;
    }

    // Every record of a file in primary-key order, as `ostrel-data dump` writes them.
    std::vector<std::string> dump(std::string_view file) const {
        platform::data::IndexedFile f(data(), file);
        std::vector<std::string> records;
        // A file that cannot be opened gives an empty list, the same as a file without records.
        if (!f.open(platform::data::OpenMode::ReadOnly).ok()) return records;
        // Answering true asks the scan for the next record. The view is copied, so the list
        // outlasts the scan.
        EXPECT_TRUE(f.scan([&](std::string_view r) {
            records.emplace_back(r);
            return true;
        }).ok());
        (void)f.close();
        return records;
    }
    std::string text(const platform::items::ItemDecl& decl) { return item(decl).text(); }

    ostrel::testing::StationRun dialog(std::string_view script) { return run(script, "frmDatosCliente"); }
    ostrel::testing::StationRun lookUp(std::string_view script) { return run(script, "frmConsultaClientes"); }
};

}  // namespace customertest
