// The customer data dialog's roads that store: a new customer typed on the
// on-screen keyboard and named from the registry (or not, with the desk's
// switch off), an existing customer rewritten with its own status and
// back-office bytes, the order's and the document's header receiving the
// code and the decree payment form, and the faults the dialog does not
// repeat (a code changed after the look-up, a missing file, a header or a
// customer held by another station), and a failure after the document's
// customer is written telling that it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <tuple>

#include "platform/data/fault_seams.h"
#include "tests/forms/customers/customer_station.h"
#include "tests/forms/customers/keyboard_script.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_files.h"
#include "tests/support/read_faults.h"
#include "tests/support/station_fixture.h"
#include "tests/support/temp_workdir.h"

namespace {

using namespace customertest;
using records::ConstRecordRef;

std::string orderCustomer(CustomerStation& s) {
    const auto header = s.find("PEDIDOS-T", kTable);
    return header ? header->substr(105, 12) + header->substr(566, 1) : "";
}

std::string documentCustomer(CustomerStation& s) {
    const auto header = s.find("FACTURAS-T", kDocument);
    return header ? header->substr(68, 12) + header->substr(702, 1) : "";
}

struct RegistryCase {
    const char* name;
    char registrySwitch;
    const char* namesAfterEachKey[3];
    const char* stored;
};

void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.name; }

class NewCustomerOnTheKeyboard : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(NewCustomerOnTheKeyboard, IsLookedUpAtEveryKeyAndStoredWithBlanksWhereNothingWasCaptured) {
    const RegistryCase& c = GetParam();
    CustomerStation station({.registry = c.registrySwitch});
    station.loadRegistry({{"V", "VERA"}, {"V1", "VALERIA UNO"}, {"V12", "VICTOR DIAZ"}});
    std::string script = "expect-text txtDatosCliente(3) " + std::string(kDeskAddress) + "\n";
    const std::string codes[] = {"V", "V1", "V12"};
    for (int i = 0; i < 3; ++i) {
        script += pressKeys(codes[i].substr(codes[i].size() - 1));
        script += "expect-text txtDatosCliente(1) " + codes[i] + "\n";
        script += "expect-text txtDatosCliente(2) \"" + std::string(c.namesAfterEachKey[i]) + "\"\n";
    }
    if (std::string_view(c.namesAfterEachKey[2]).empty())
        script += "type txtDatosCliente(2) " + std::string(c.stored) + "\n";
    script += "click btnAceptar\n";

    const auto r = station.dialog(script);
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    const auto stored = station.find("CLIENTES", "V12");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, newCustomer("V12", c.stored, kDeskAddress));
    EXPECT_EQ(orderCustomer(station), "V12         2");
    EXPECT_EQ(station.text(items::kActiva2602), "0");
    EXPECT_EQ(station.text(items::kExisteCliente), "0");
}

INSTANTIATE_TEST_SUITE_P(
    RegistrySwitch, NewCustomerOnTheKeyboard,
    ::testing::Values(RegistryCase{"On", '1', {"VERA", "VALERIA UNO", "VICTOR DIAZ"}, "VICTOR DIAZ"},
                      RegistryCase{"Off", '0', {"", "", ""}, "VICTOR TECLEADO"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(CustomerDialog, AnExistingCustomerIsRewrittenWithItsOwnStatusAndBackOfficeBytes) {
    CustomerStation station;
    station.load("PEDIDOS-T", {order("V10101010", '0')});
    const auto r = station.dialog("expect-text txtDatosCliente(2) CARLOS RUIZ\n"
                                  "clear txtDatosCliente(2)\n"
                                  "type txtDatosCliente(2) CARLOS A. RUIZ\n"
                                  "click btnAceptar\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(station.find("CLIENTES", "V10101010"),
              customer({"V10101010", "CARLOS A. RUIZ", Clientes::leftOutOfSearch, "", true}));
    EXPECT_EQ(orderCustomer(station), "V10101010   2");
}

TEST(CustomerDialog, ADocumentsCustomerGoesOnTheDocumentAndAMissingDocumentIsTold) {
    CustomerStation station;
    station.item(items::kActualizacionCliente).set(items::kForDocument);
    const std::string script = "type txtDatosCliente(1) V11111111\nclick lblDatosCliente(1)\n"
                               "expect-text txtDatosCliente(2) LUISA MARQUEZ\nclick btnAceptar\n";
    auto r = station.dialog(script);
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(documentCustomer(station), "V11111111   2");
    EXPECT_EQ(orderCustomer(station), "            0");

    station.item(items::kDocumentoFiscal).set("0100000099");
    r = station.dialog("type txtDatosCliente(1) V77\ntype txtDatosCliente(2) NUEVO\nclick btnAceptar\n"
                       "expect-message Problemas al actualizar el cliente en facturas títulos por no existir "
                       "documento fiscal!\nanswer ok\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    // The customer goes with its document or not at all.
    EXPECT_FALSE(station.find("CLIENTES", "V77"));
}

TEST(CustomerDialog, ACodeChangedOnThePhysicalKeyboardIsLookedUpAgainAtAcceptance) {
    CustomerStation station;
    // Looked up V11111111 (on file), then the code changed without the box
    // losing the focus: stored as the new customer it is, the old one intact.
    const auto r = station.dialog("type txtDatosCliente(1) V11111111\nclick lblDatosCliente(1)\n"
                                  "expect-text txtDatosCliente(2) LUISA MARQUEZ\n"
                                  "clear txtDatosCliente(1)\ntype txtDatosCliente(1) V55\n"
                                  "key F10\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(r.transcript.find("message"), std::string::npos) << r.transcript;
    EXPECT_EQ(station.find("CLIENTES", "V55"),
              newCustomer("V55", "LUISA MARQUEZ", "LA CANDELARIA", "correo@cliente.ve", "0414-1111111"));
    EXPECT_EQ(station.find("CLIENTES", "V11111111"), customer({"V11111111", "LUISA MARQUEZ", ' ', "0414-1111111"}));
    EXPECT_EQ(orderCustomer(station), "V55         2");

    // The other way: looked up a new code (named from the registry), then
    // changed to one on file: that customer is rewritten from its own record.
    const auto back = station.dialog(
        "clear txtDatosCliente(1)\ntype txtDatosCliente(1) V99887766\nclick lblDatosCliente(1)\n"
        "expect-text txtDatosCliente(2) ROBERTO SILVA\n"
        "clear txtDatosCliente(1)\ntype txtDatosCliente(1) V10101010\n"
        "click btnAceptar\n");
    ASSERT_EQ(back.exitStatus, 0) << back.transcript << back.diagnostics;
    EXPECT_FALSE(station.find("CLIENTES", "V99887766"));
    const auto rewritten = station.find("CLIENTES", "V10101010");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->substr(0, 1), "1");  // its own status, not the looked-up customer's
    EXPECT_EQ(rewritten->substr(13, 13), "ROBERTO SILVA");
    EXPECT_EQ(rewritten->substr(275, 15), "CREDITO 30 DIAS");
}

TEST(CustomerDialog, AMissingCustomerFileIsMadeAtTheFirstStore) {
    CustomerStation station;
    platform::data::drainStorePool();
    ASSERT_TRUE(ostrel::testing::removeDataFile(station.workdir().path(), "CLIENTES"));
    const auto r = station.dialog("type txtDatosCliente(1) V42\ntype txtDatosCliente(2) ROSA\nclick btnAceptar\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(station.dump("CLIENTES"), std::vector<std::string>{newCustomer("V42", "ROSA", kDeskAddress)});
}

// The file refuses every new record and rewrite as a write the engine
// cannot make: the failure is told once, in the one shape naming CLIENTES,
// and nothing of the customer is stored.
TEST(CustomerDialog, ACustomerFileThatCannotBeWrittenIsToldOnceNamingIt) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "a refusal of the file on this machine";
    CustomerStation station;
    ASSERT_TRUE(ostrel::testing::sharedSql(station.workdir().path(), "CLIENTES",
                                           "CREATE TRIGGER refuse BEFORE INSERT ON rec BEGIN SELECT no_such(); END;"));
    const auto r = station.dialog("type txtDatosCliente(1) V42\ntype txtDatosCliente(2) ROSA\nclick btnAceptar\n"
                                  "expect-message Problemas al grabar CLIENTES: archivo dañado (93)!\nanswer ok\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    std::size_t boxes = 0;
    for (std::size_t at = r.transcript.find("\nmessage "); at != std::string::npos;
         at = r.transcript.find("\nmessage ", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 1u) << r.transcript;
    EXPECT_FALSE(station.find("CLIENTES", "V42"));
}

TEST(CustomerDialog, AMissingRegistryGivesNoNameAndALogLine) {
    CustomerStation station;
    platform::data::drainStorePool();
    std::filesystem::remove(station.registryPath());
    const auto r = station.dialog(pressKeys("V12") + "expect-text txtDatosCliente(2) \"\"\nkey Esc\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_NE(r.transcript.find("CLIENTESCNE"), std::string::npos) << r.transcript;
}

// Another station holds the records: told once in the data layer's words
// (the file and the cause), and nothing is overwritten. The document's
// header is held before the customer is stored, so it is the one told.
TEST(CustomerDialog, RecordsHeldByAnotherStationAreNotOverwritten) {
    CustomerStation station;
    station.item(items::kActualizacionCliente).set(items::kForDocument);
    platform::data::DataContext other = station.data();
    other.station = "OTRA";
    platform::data::IndexedFile customers(other, "CLIENTES");
    platform::data::IndexedFile documents(other, "FACTURAS-T");
    EXPECT_TRUE(customers.open(platform::data::OpenMode::Update).ok());
    customers.setRecord(customer({"V11111111", ""}));
    ASSERT_TRUE(customers.read(0, platform::data::LockMode::With).ok());
    EXPECT_TRUE(documents.open(platform::data::OpenMode::Update).ok());
    documents.setRecord(document());
    ASSERT_TRUE(documents.read(0, platform::data::LockMode::With).ok());

    const auto r = station.dialog(
        "type txtDatosCliente(1) V11111111\nclick lblDatosCliente(1)\n"
        "clear txtDatosCliente(2)\ntype txtDatosCliente(2) OTRA LUISA\nclick btnAceptar\n"
        "expect-message Problemas al grabar FACTURAS-T: registro 0100000007 bloqueado por otra estación (99)!\n"
        "answer ok\n");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(ostrel::testing::boxTexts(r).size(), 1u) << r.transcript;
    EXPECT_TRUE(customers.close().ok());
    EXPECT_TRUE(documents.close().ok());
    EXPECT_EQ(station.find("CLIENTES", "V11111111"), customer({"V11111111", "LUISA MARQUEZ", ' ', "0414-1111111"}));
    EXPECT_EQ(documentCustomer(station), std::string(13, ' '));
}

}  // namespace

namespace {

// The dialog over the demo restaurant for table 0002's order, as its desk
// 01 and company leave the items at login.
void forTable0002(ostrel::testing::StationFixture& station) {
    station.item(items::kRegEmpPar).set(*station.find("EMPRESAS", "1"));
    station.item(items::kReg07Par).set(*station.find("CAJAS", "01"));
    station.item(items::kMesaLectura).set("0002");
    station.item(items::kActualizacionCliente).set(items::kForOrder);
}

// Over the demo restaurant, as its desk 01 and company leave the items at
// login: the registry names V12, the desk's address is offered, the look-up
// opens with ten of its twelve customers.
TEST(CustomerDialogOverTheDemo, NamesFromTheRegistryAndStoresOnTheOrder) {
    ostrel::testing::StationFixture station;
    forTable0002(station);
    const auto r = station.run("click btnConsultar\nexpect-rows ListViewConsultaClientes 10\nclick btnSalir\n" +
                                   pressKeys("V12") +
                                   "expect-text txtDatosCliente(2) VICTOR DIAZ\n"
                                   "expect-text txtDatosCliente(3) AV. URDANETA, ESQUINA DE PELOTA, CARACAS\n"
                                   "click btnAceptar\n",
                               "frmDatosCliente");
    ASSERT_EQ(r.exitStatus, 0) << r.transcript << r.diagnostics;
    EXPECT_EQ(station.find("CLIENTES", "V12"),
              newCustomer("V12", "VICTOR DIAZ", "AV. URDANETA, ESQUINA DE PELOTA, CARACAS"));
    EXPECT_EQ(station.find("PEDIDOS-T", "0002")->substr(105, 12), "V12         ");
}

// Over the demo restaurant, a new customer for table 0002's order on a full
// disk: the customer's record is refused, told once in the one shape, and
// the order's header keeps its customer (none names a customer that is not
// on file); the disk mended, both are written.
TEST(CustomerDialogOverTheDemo, ACustomerRefusedByAFullDiskLeavesTheOrderWithoutIt) {
    ostrel::testing::StationFixture station;
    forTable0002(station);
    const std::string before = station.find("PEDIDOS-T", "0002")->substr(105, 12);
    const std::string give = pressKeys("V12") + "expect-text txtDatosCliente(2) VICTOR DIAZ\nclick btnAceptar\n";
    ostrel::testing::ArmedWriteFault writeFault(1);
    const auto refused = station.run(give + "expect-message Problemas al grabar CLIENTES: disco lleno (95)!\n"
                                            "answer ok\n",
                                     "frmDatosCliente");
    writeFault.disarm();
    EXPECT_EQ(refused.exitStatus, 0) << refused.transcript << refused.diagnostics;
    EXPECT_FALSE(station.find("CLIENTES", "V12"));
    EXPECT_EQ(station.find("PEDIDOS-T", "0002")->substr(105, 12), before);

    const auto stored = station.run(give, "frmDatosCliente");
    ASSERT_EQ(stored.exitStatus, 0) << stored.transcript << stored.diagnostics;
    EXPECT_TRUE(station.find("CLIENTES", "V12"));
    EXPECT_EQ(station.find("PEDIDOS-T", "0002")->substr(105, 12), "V12         ");
}

// Over the demo restaurant, desk 02's cash document 0200000004 given a
// customer from the document browser: a read failing after the header's
// rewrite (the browser showing the document again) says the customer was
// written, before the failure. Every read after the commit fails once.
TEST(CustomerDialogOverTheDemo, AReadFailingAfterTheDocumentsCustomerIsWrittenSaysSo) {
    const auto give = [](int fail) {
        auto station = std::make_unique<ostrel::testing::StationFixture>();
        ostrel::testing::StationRun run;
        // The browser is left open: only the dialog's own action is looked at.
        const int reads = ostrel::testing::readsOf(fail, [&] {
            run = station->run(
                "clock 20261214 21304500\ntype txtClave 1234\nclick btnAceptar\nexpect-form frmEscogerMesa\n"
                "click btnOpciones\nexpect-form frmOpcionesAdicionales\nclick btnImprimirDocumento\n"
                "expect-form frmConsultaDocumentos\npick cmbCaja CAJA BARRA\nchoose ListViewDocumentos 4\n"
                "click btnDatosCliente\nexpect-form frmDatosCliente\ntype txtDatosCliente(1) V12345678\n"
                "click lblDatosCliente(1)\nclick btnAceptar\nexpect-form frmConsultaDocumentos\n");
        });
        return std::tuple{std::move(station), run, reads};
    };
    const auto customerOf = [](ostrel::testing::StationFixture& station) {
        const auto header = station.find("FACTURAS-T", "0200000004");
        return header ? header->substr(68, 9) : "";
    };
    const auto [clean, ran, reads] = give(0);
    ASSERT_NE(ran.diagnostics.find("found form frmConsultaDocumentos still waiting"), std::string::npos)
        << ran.transcript << ran.diagnostics;
    ASSERT_EQ(customerOf(*clean), "V12345678");
    const int after = ostrel::testing::failEachReadAfterCommit(reads, [&](int fail) {
        const auto [station, run, counted] = give(fail);
        if (customerOf(*station) != "V12345678") return false;
        // A read the station made as the run ended, after the script's last line.
        if (run.diagnostics == ran.diagnostics) return true;
        EXPECT_NE(run.diagnostics.find("found message \"Cliente del documento 02-00000004 grabado; no se pudo "
                                       "seguir: Problemas al leer "),
                  std::string::npos)
            << "read " << fail << ": " << run.transcript << run.diagnostics;
        return true;
    });
    EXPECT_GT(after, 0) << "no read after the customer's commit";
}

}  // namespace
