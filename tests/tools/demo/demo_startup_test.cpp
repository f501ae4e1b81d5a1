// The demo restaurant's start-up part: built into a temporary folder, its
// records read back through the record layouts, its station files and
// pictures checked as the start form and the login will find them; and the
// documents and products its floor starts with.
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/indexed_file.h"
#include "platform/paths/paths.h"
#include "platform/text/fit.h"
#include "records/cajas.h"
#include "records/cierres.h"
#include "records/comandas_impresion.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/historico_t.h"
#include "records/impresoras.h"
#include "records/monitor.h"
#include "records/pedidos_t.h"
#include "records/productos.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"
#include "tests/support/case_name.h"
#include "tests/support/data_context.h"
#include "tests/support/field_kinds.h"
#include "tools/demo/demo.h"

namespace {

using platform::values::Decimal;
using namespace records;

class DemoStartup : public ::testing::Test {
protected:
    void build(const std::string& date = "20261214") {
        tools::demo::DemoOptions options;
        options.workdir = dir_.path();
        options.date = date;
        tools::demo::buildDemo(options);
    }

    platform::data::DataContext data() const { return ostrel::testing::dataContext(dir_); }

    // The record of `file` whose primary key is `key`, read as a station reads it.
    template <class L>
    std::optional<Record<L>> read(std::string_view key) {
        platform::data::IndexedFile file(data(), L::file);
        if (!file.open(platform::data::OpenMode::ReadOnly).ok()) return std::nullopt;
        RecordRef<L> area(file.area());
        area.setKey(0, key);
        if (!file.read().ok()) return std::nullopt;
        return Record<L>(file.record());
    }

    std::string fileBytes(const std::string& relative) {
        std::ifstream in(dir_.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ostrel::testing::TempWorkdir dir_;
};

TEST_F(DemoStartup, CompanyRecordCarriesWhatTheStartFormLoads) {
    build();
    const auto company = read<Empresas>("1");
    ASSERT_TRUE(company);
    EXPECT_EQ(company->text(Empresas::pictureFolder).substr(0, 10), "IMAGENES\\ ");
    EXPECT_EQ(company->text(Empresas::backgroundPicture).substr(0, 10), "FONDO.BMP ");
    EXPECT_EQ(company->number(Empresas::distributorNumber), (Decimal{2, 0}));
    EXPECT_EQ(company->number(Empresas::referenceValue), (Decimal{3650, 2}));
    // Off, so that every station logs in without a local configuration file.
    EXPECT_EQ(company->digit(Empresas::perStation), 0);
    // Blank would silence every kitchen printer.
    EXPECT_EQ(company->digit(Empresas::kitchenPrinting), 1);
}

struct DemoUsersCase {
    const char* code;
    const char* name;
    const char* desk;
    int status;
    const char* link;
    int voidDocument;
    int modifyPrices;
};
const DemoUsersCase kDemoUsersCases[] = {
    {"1234", "CARMEN ROJAS", "01", 0, "000000000000", 1, 0},   // supervisor
    {"1111", "JOSE PEREZ", "01", 0, "000000000000", 0, 1},     // cashier short of rights
    {"2222", "LUISA MARQUEZ", "02", 0, "000000000000", 0, 1},  // counter desk
    {"3333", "PEDRO GOMEZ", "01", 0, "1111        ", 0, 0},    // works with 1111's record
    {"4444", "RAFAEL SALAS", "01", 1, "000000000000", 1, 0},   // deactivated
};

void PrintTo(const DemoUsersCase& c, std::ostream* os) { *os << c.code << " " << c.name; }

class DemoUsers : public DemoStartup, public ::testing::WithParamInterface<DemoUsersCase> {};

TEST_P(DemoUsers, ShowEachRoadOfTheLogin) {
    const DemoUsersCase& c = GetParam();
    build();
    const auto user = read<Usuarios>(c.code);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->text(Usuarios::userName).substr(0, std::string_view(c.name).size()), c.name);
    EXPECT_EQ(user->code(Usuarios::defaultDesk), c.desk);
    EXPECT_EQ(user->digit(Usuarios::status), c.status);
    EXPECT_EQ(user->text(Usuarios::linkedUserCode), c.link);
    EXPECT_EQ(user->digit(Usuarios::rightVoidDocument), c.voidDocument);
    EXPECT_EQ(user->digit(Usuarios::rightModifyPrices), c.modifyPrices);
    EXPECT_EQ(user->text(Usuarios::ownTable).substr(0, 4), "0000");
    EXPECT_EQ(user->text(Usuarios::barredAreas), "      ");
}

INSTANTIATE_TEST_SUITE_P(DemoStartup, DemoUsers, ::testing::ValuesIn(kDemoUsersCases), ostrel::testing::CaseNamer());

TEST_F(DemoStartup, ABlankUserCodeNamesNobody) {
    build();
    EXPECT_FALSE(read<Usuarios>(""));
}

TEST_F(DemoStartup, CounterDeskHandsTheLoginToItsFixedTable) {
    build();
    const auto main = read<Cajas>("01");
    const auto counter = read<Cajas>("02");
    ASSERT_TRUE(main && counter);
    EXPECT_EQ(main->digit(Cajas::status), 0);
    EXPECT_EQ(main->digit(Cajas::fixedTableSwitch), 0);
    EXPECT_EQ(counter->digit(Cajas::status), 0);
    EXPECT_EQ(counter->digit(Cajas::fixedTableSwitch), 1);
    EXPECT_EQ(counter->text(Cajas::fixedTable), "BARRA       ");
    EXPECT_EQ(counter->code(Cajas::deskWaiter), "001");
    // Blank switches would stop document and kitchen printing.
    EXPECT_EQ(main->digit(Cajas::documentsPrinted), 1);
    EXPECT_EQ(main->digit(Cajas::kitchenOrdersPrinted), 1);
}

// Every selling desk prints its kitchen orders and charges the products'
// tax; the weighing desk, and the pre-bill format it uses, show quantities
// with three decimals.
class DemoDesks : public DemoStartup, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoDesks, PrintKitchenOrdersAndChargeTax) {
    const char* code = GetParam();
    build();
    const auto desk = read<Cajas>(code);
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->digit(Cajas::vatSwitch), 1);
    for (const char* part : {"ENCABEZADCOM", "RENGLONESCOM", "PIEPAGINACOM"})
        EXPECT_FALSE(fileBytes(std::string("DATA/") + part + code + ".TXT").empty()) << part;
}

INSTANTIATE_TEST_SUITE_P(DemoStartup, DemoDesks, ::testing::Values("01", "02", "03", "04", "05", "06", "07", "08"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             return std::string("Desk") + named.param;
                         });

TEST_F(DemoStartup, TheWeighingDeskAndItsPreBillFormatShowWeighedQuantities) {
    build();
    const auto main = read<Cajas>("01");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->digit(Cajas::scaleReading), 1);
    EXPECT_EQ(main->digit(Cajas::quantityDecimals), 1);
    const auto preBill = read<Cajas>(std::string(main->bytesOf(Cajas::preBillDesk)));
    ASSERT_TRUE(preBill);
    EXPECT_EQ(preBill->digit(Cajas::quantityDecimals), 1);
}

class DemoTaxPeriod : public DemoStartup, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoTaxPeriod, ReachesTenYearsEitherSideOfTheDate) {
    const char* date = GetParam();
    build(date);
    platform::data::IndexedFile file(data(), Tasasiva::file);
    ASSERT_TRUE(file.open(platform::data::OpenMode::ReadOnly).ok());
    ASSERT_TRUE(file.start(0, 0).ok());
    ASSERT_TRUE(file.readNext().ok());
    const ConstRecordRef<Tasasiva> period(file.record());
    const int year = std::stoi(std::string(date, 4));
    EXPECT_LE(std::stoi(std::string(period.date(Tasasiva::validFrom).substr(0, 4))), year - 10);
    EXPECT_GE(std::stoi(std::string(period.date(Tasasiva::validTo).substr(0, 4))), year + 10);
    EXPECT_EQ(period.number(Tasasiva::rate1), (Decimal{1600, 2}));
    EXPECT_FALSE(file.readNext().ok());  // one period, nothing overlapping it
}

INSTANTIATE_TEST_SUITE_P(DemoStartup, DemoTaxPeriod, ::testing::Values("20261214", "20000229", "20991231"),
                         [](const ::testing::TestParamInfo<const char*>& named) {
                             return std::string("Date") + named.param;
                         });

TEST_F(DemoStartup, StationFilesLieWhereTheStationLooks) {
    build();
    const auto paths = platform::data::StationPaths::make(dir_.path(), "CAJA1");
    const auto config = paths.map("C:\\RORIRERUZIV\\DEDIVUDA.CFG");
    ASSERT_TRUE(config);
    std::ifstream in(config.path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The desk at line positions 19-20, after the key and one separator.
    EXPECT_NE(text.find("\r\nCAJA POR DEFECTO: 01\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("USUARIO: \r\n"), std::string::npos) << text;

    const std::string drawer = fileBytes("ABRECAJA.TXT");
    EXPECT_EQ(drawer, std::string("\x1Bp\x00\x19\xFA", 5));
}

const char* const kDemoPictureNames[] = {
    "LOGO256.BMP",  "BUSCAR.BMP",  "SALIRP.BMP",   "VISTOBUE.BMP", "DISKETTE.BMP",  "CALENDAR.BMP",
    "IMPRESOR.BMP", "MONITOR.BMP", "ELIMINAR.BMP", "FONDO.BMP",    "SIRVIENDO.BMP", "Fondo Dorovov az Azirurizud.bmp"};
// The unsigned little-endian number of `bytes` bytes at `at`.
const auto little = [](const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
};

class DemoPictures : public DemoStartup, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoPictures, AreWellFormedBitmapsInThePictureFolder) {
    const char* name = GetParam();
    build();
    const std::string bmp = fileBytes(std::string("IMAGENES/") + name);
    ASSERT_GT(bmp.size(), 118u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(little(bmp, 2, 4), bmp.size());
    const std::uint32_t width = little(bmp, 18, 4), height = little(bmp, 22, 4);
    EXPECT_EQ(little(bmp, 28, 2), 4u);
    EXPECT_EQ(little(bmp, 10, 4) + ((width * 4 + 31) / 32) * 4 * height, bmp.size());
}

INSTANTIATE_TEST_SUITE_P(DemoStartup, DemoPictures, ::testing::ValuesIn(kDemoPictureNames),
                         ostrel::testing::CaseNamer());

TEST_F(DemoStartup, TheLogoFitsTheStartFormsImage) {
    build();
    const std::string logo = fileBytes("IMAGENES/LOGO256.BMP");
    EXPECT_LE(little(logo, 18, 4), 144u);
    EXPECT_LE(little(logo, 22, 4), 123u);
}

TEST_F(DemoStartup, BuildingAgainReplacesTheRecords) {
    build();
    EXPECT_NO_THROW(build("20270101"));
    EXPECT_TRUE(read<Usuarios>("1234"));
}

}  // namespace

namespace {

// Every number the demo stores carries the sign its field declares.
TEST_F(DemoStartup, EveryStoredNumberDecodesAsItsFieldDeclares) {
    build();
    const auto wrong = ostrel::testing::misreadFieldsInFolder(data());
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace

namespace {

// Every record of `file` in the demo folder.
std::vector<std::string> allRecords(const platform::data::DataContext& data, std::string_view file) {
    platform::data::IndexedFile indexed(data, file);
    std::vector<std::string> records;
    if (indexed.open(platform::data::OpenMode::ReadOnly).ok()) {
        EXPECT_TRUE(indexed.select([](std::string_view) { return true; }, records).ok());
    }
    return records;
}

// The number of an 8-digit text, -1 when it is not digits.
long long numberOf(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return std::stoll(std::string(text));
}

// Each counter of CONSECUTIVOS is ahead of every number of its kind that a file
// of the demo already holds: a new order, document, closing, kitchen ticket
// or monitor record never takes a number in use.
TEST_F(DemoStartup, CountersAreAheadOfEveryNumberInUse) {
    build();
    const auto data = this->data();
    const auto counterRecords = allRecords(data, Consecutivos::file);
    ASSERT_EQ(counterRecords.size(), 1u);
    const ConstRecordRef<Consecutivos> counters(counterRecords.front());
    const auto counter = [&](const FieldInfo& f) {
        return counters.number(Consecutivos::Counter{f.name, f.offset, f.length});
    };

    // A counter of 8 digits starts again at 0 after 99999999 (desk 01's
    // history ends its earlier numbering at 0199999999): a number in use is
    // behind the counter when it lies in the half of the circle before it.
    constexpr long long kCircle = 100000000;
    std::vector<std::string> behind;
    const auto check = [&](const FieldInfo& f, long long held, const std::string& where) {
        if (held < 0) return;
        const long long next = static_cast<long long>(platform::values::wholePart(counter(f)));
        const long long distance = ((next - held) % kCircle + kCircle) % kCircle;
        if (distance == 0 || distance > kCircle / 2)
            behind.push_back(std::string(f.name) + "@" + std::to_string(f.offset) + " " + std::to_string(next) +
                             " not ahead of " + std::to_string(held) + " (" + where + ")");
    };
    for (const auto& r : allRecords(data, PedidosT::file))
        check(Consecutivos::orderCounter, numberOf(ConstRecordRef<PedidosT>(r).bytesOf(PedidosT::orderNumber)),
              "PEDIDOS-T " + std::string(ConstRecordRef<PedidosT>(r).bytesOf(PedidosT::tableCode)));
    for (const std::string_view file : {FacturasT::file, HistoricoT::file})
        for (const auto& r : allRecords(data, file)) {
            const ConstRecordRef<FacturasT> doc(r);
            const std::string id(doc.bytesOf(FacturasT::issuingDesk));
            check(Consecutivos::orderCounter, numberOf(doc.bytesOf(FacturasT::orderNumber)),
                  std::string(file) + " " + id);
            const long long desk = numberOf(id);
            if (desk < 1 || desk > Consecutivos::desks) continue;
            const std::string where = std::string(file) + " " + id +
                                      std::string(doc.bytesOf(FacturasT::documentNumber));
            check(Consecutivos::documentCounter(static_cast<int>(desk)),
                  numberOf(doc.bytesOf(FacturasT::documentNumber)), where);
            check(Consecutivos::closingCounter(static_cast<int>(desk)), numberOf(doc.bytesOf(FacturasT::closingNumber)),
                  where + " cierre");
        }
    for (const auto& r : allRecords(data, Cierres::file)) {
        const ConstRecordRef<Cierres> c(r);
        const long long desk = numberOf(c.bytesOf(Cierres::desk));
        if (desk >= 1 && desk <= Consecutivos::desks)
            check(Consecutivos::closingCounter(static_cast<int>(desk)), numberOf(c.bytesOf(Cierres::closingNumber)),
                  "CIERRES");
    }
    for (const auto& r : allRecords(data, ComandasImpresion::file)) {
        const ConstRecordRef<ComandasImpresion> t(r);
        const long long printer = numberOf(t.bytesOf(ComandasImpresion::printer));
        if (printer >= 1 && printer <= Consecutivos::kitchenPrinters)
            check(Consecutivos::kitchenCounter(static_cast<int>(printer)),
                  numberOf(t.bytesOf(ComandasImpresion::ticketNumber)), "COMANDAS-IMPRESION");
    }
    for (const auto& r : allRecords(data, Monitor::file)) {
        const long long inverted = numberOf(ConstRecordRef<Monitor>(r).bytesOf(Monitor::monitorNumber));
        if (inverted >= 0) check(Consecutivos::monitorCounter, 99999999 - inverted, "MONITOR");
    }
    EXPECT_TRUE(behind.empty()) << ::testing::PrintToString(behind);
}

}  // namespace

namespace {

// Every document the demo starts with adds up as an issue would have left
// it: its subtotal is the sum of its lines, and its total is subtotal,
// service and tax (the closing reports add those up).
TEST_F(DemoStartup, EveryDocumentHeaderAddsUpToItsLines) {
    build();
    const auto data = this->data();
    std::map<std::string, Decimal> linesOf;
    for (const auto& r : allRecords(data, FacturasR::file)) {
        const ConstRecordRef<FacturasR> line(r);
        const std::string id = std::string(line.code(FacturasR::issuingDesk)) +
                               std::string(line.code(FacturasR::documentNumber));
        Decimal& sum = linesOf.try_emplace(id, Decimal{0, 2}).first->second;
        sum = sum + line.number(FacturasR::lineAmount);
    }
    const auto documents = allRecords(data, FacturasT::file);
    ASSERT_FALSE(documents.empty());
    for (const auto& r : documents) {
        const ConstRecordRef<FacturasT> doc(r);
        const std::string id = std::string(doc.code(FacturasT::issuingDesk)) +
                               std::string(doc.code(FacturasT::documentNumber));
        ASSERT_TRUE(linesOf.contains(id)) << id;
        const Decimal subtotal = doc.number(FacturasT::subtotal);
        EXPECT_EQ(subtotal, linesOf.at(id)) << id;
        EXPECT_EQ(subtotal + doc.number(FacturasT::service) + doc.number(FacturasT::tax), doc.number(FacturasT::total))
            << id;
    }
}

// The main dishes are sent to the kitchen printer "COCINA"; the drinks are not.
TEST_F(DemoStartup, MainDishesGoToTheKitchenPrinter) {
    build();
    for (const char* code : {"HAMB01", "PAR01", "PAS01", "POL01", "REF01"}) {
        const auto product = read<Productos>(code);
        ASSERT_TRUE(product) << code;
        const bool mainDish = std::string_view(code) != "REF01";
        EXPECT_EQ(product->digit(Productos::kitchenOrder), mainDish ? 1 : 0) << code;
        if (!mainDish) continue;
        const auto printer = read<Impresoras>(product->code(Productos::printer(1)));
        ASSERT_TRUE(printer) << code;
        EXPECT_EQ(platform::text::trimRight(printer->text(Impresoras::printerName)), "COCINA") << code;
    }
}

}  // namespace
