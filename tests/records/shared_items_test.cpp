// The shared-item declarations of the start-up, authorization and table
// context families, bound through a station's registry as programs bind them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/data/indexed_file.h"
#include "platform/items/registry.h"
#include "records/items/authorization.h"
#include "records/items/customers.h"
#include "records/items/invoicing.h"
#include "records/items/line_operations.h"
#include "records/items/money_count.h"
#include "records/items/order_entry.h"
#include "records/items/payment.h"
#include "records/items/printing.h"
#include "records/items/product_entry.h"
#include "records/items/receivables.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/record.h"
#include "tests/support/data_context.h"
#include "tests/support/decimals.h"

namespace {

using platform::items::Item;
using platform::items::ItemDecl;
using platform::items::ItemKind;
using platform::items::Registry;
using platform::values::Decimal;
using records::ConstRecordRef;
using records::Mesas;
using records::Record;
using records::RecordRef;
namespace items = records::items;

using ostrel::testing::d;

// Joins the item families into one list. A family left out here escapes both the check for
// repeated names and the check of its starting contents, and a new one also changes the total
// expected below.
std::vector<ItemDecl> everyDecl() {
    std::vector<ItemDecl> all;
    all.insert(all.end(), items::startupItems.begin(), items::startupItems.end());
    all.insert(all.end(), items::authorizationItems.begin(), items::authorizationItems.end());
    all.insert(all.end(), items::tableContextItems.begin(), items::tableContextItems.end());
    all.insert(all.end(), items::paymentItems.begin(), items::paymentItems.end());
    all.insert(all.end(), items::customerItems.begin(), items::customerItems.end());
    all.insert(all.end(), items::orderEntryItems.begin(), items::orderEntryItems.end());
    all.insert(all.end(), items::invoicingItems.begin(), items::invoicingItems.end());
    all.insert(all.end(), items::printingItems.begin(), items::printingItems.end());
    all.insert(all.end(), items::productEntryItems.begin(), items::productEntryItems.end());
    all.insert(all.end(), items::lineOperationItems.begin(), items::lineOperationItems.end());
    all.insert(all.end(), items::moneyCountItems.begin(), items::moneyCountItems.end());
    all.insert(all.end(), items::receivablesItems.begin(), items::receivablesItems.end());
    return all;
}

TEST(SharedItemFamilies, BindSideBySideInOneStationAndStartAsTheirKindSays) {
    Registry registry;
    std::set<std::string_view> names;
    for (const ItemDecl& decl : everyDecl()) {
        // A name may be declared only once over all the families, since a station finds its items
        // by name.
        EXPECT_TRUE(names.insert(decl.name).second) << decl.name << " declared in two families";
        const Item item = registry.bind(decl);
        EXPECT_EQ(item.size(), decl.length) << decl.name;
        // Binary items begin as zero bytes and text items as blanks; a program may read an item
        // that nobody has set yet.
        const char start = decl.kind == ItemKind::Binary ? '\0' : ' ';
        // Holds because the registry is new and nothing has written to it. The comparison takes in
        // the full declared length, so a half-filled item fails.
        EXPECT_EQ(item.view(), std::string(decl.length, start)) << decl.name;
    }
    // A second program binding the same declarations gets the same storage.
    for (const ItemDecl& decl : everyDecl())
        EXPECT_TRUE(registry.bind(decl) == registry.bind(decl.name, decl.length, decl.kind));
    // Total over the families, to be changed whenever an item is added or dropped.
    EXPECT_EQ(names.size(), 86u);
}

TEST(TableContextItems, TableReadFromItsFileReachesTheNextProgramThroughRegOchoPar) {
    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext context = ostrel::testing::dataContext(dir);

    // The record that goes the whole way: written to the file, read back by its key, copied into
    // an item and read there through a view.
    Record<Mesas> stored;
    stored.setText(Mesas::tableCode, "0012");
    stored.setText(Mesas::tableName, "TERRAZA 12");
    stored.move(Mesas::servicePercentage, d("12.50"));
    stored.setDigit(Mesas::noSettleQuestion, 1);
    // Shows that the record travels as bytes and not field by field: a copy made through the
    // fields that are read below would lose this one.
    stored.mutableBytes()[300] = '#';  // a byte only the back office uses
    {
        // The inner block ends this file object before the same file is opened again for reading.
        platform::data::IndexedFile mesas(context, "MESAS");
        // Going on without an open file would only hide the cause behind later failures, so the
        // test stops here.
        ASSERT_TRUE(mesas.open(platform::data::OpenMode::Create).ok());
        mesas.setRecord(stored.bytes());
        ASSERT_TRUE(mesas.write().ok());
        EXPECT_TRUE(mesas.close().ok());
    }

    // The floor plan: MESA-LECTURA names the table, its record goes whole into REG-08-PAR.
    Registry station;
    Item mesaLectura = station.bind(items::kMesaLectura);
    // The item pads the code with blanks to its own width, which makes its view usable as a key as
    // it stands.
    mesaLectura.set("0012");
    {
        platform::data::IndexedFile mesas(context, "MESAS");
        ASSERT_TRUE(mesas.open(platform::data::OpenMode::ReadOnly).ok());
        // The key is placed in the file's own record area, which is where read() takes it from; it
        // must therefore be set before the call. The view writes straight into that area.
        RecordRef<Mesas>(mesas.area()).setKey(0, mesaLectura.view());
        ASSERT_TRUE(mesas.read().ok());
        // Copied while the file is open. The item belongs to the station, so the record stays
        // available after the file object is gone.
        station.bind(items::kReg08Par).set(mesas.record());
        EXPECT_TRUE(mesas.close().ok());
    }

    // The payment form, bound later under the same name, reads the table's switches.
    const Item regOchoPar = station.bind(items::kReg08Par);
    // Looks at the item's bytes without copying them, so the item has to stay alive as long as the
    // view.
    const ConstRecordRef<Mesas> table(regOchoPar.view());
    // Compares the full record, the marked byte 300 included.
    EXPECT_EQ(table.bytes(), stored.bytes());
    EXPECT_EQ(table.number(Mesas::servicePercentage), d("12.50"));
    EXPECT_EQ(table.digit(Mesas::noSettleQuestion), 1);
    // Equal only if the item is exactly as wide as the key and padded the same way.
    EXPECT_EQ(table.key(0), mesaLectura.view());
}

TEST(TableContextItems, AreaIndexIsABinaryIntegerNotADigitText) {
    Registry registry;
    Item area = registry.bind(items::kAmbienteTrabajo);
    EXPECT_EQ(area.int32(), 0);
    area.setInt32(3);
    // Bound again by name, length and kind instead of by declaration, and still the same storage:
    // the 3 set above is there.
    EXPECT_EQ(registry.bind("AMBIENTE-TRABAJO", 4, ItemKind::Binary).int32(), 3);
    // The integer lies low byte first. The explicit 4 is needed because a string built from the
    // literal alone would end at its first zero byte.
    EXPECT_EQ(area.view(), std::string("\x03\0\0\0", 4));
    // Declared as text elsewhere it would be another item: the registry refuses it.
    EXPECT_THROW(registry.bind("AMBIENTE-TRABAJO", 4, ItemKind::Text), std::logic_error);
}

TEST(TableContextItems, UnpaidDocumentIdSplitsIntoDeskAndNumber) {
    Registry registry;
    Item document = registry.bind(items::kDocumentoACancelar);
    // With no document chosen the desk part must still read as the number 0, so a caller can test
    // it without looking at the text first.
    document.set(items::DocumentoACancelar::none);
    using Doc = items::DocumentoACancelar;
    EXPECT_EQ(ConstRecordRef<Doc>(document.view()).number(Doc::issuingDesk), d("0"));

    // Ten characters: 03 is the desk and 00001234 the number. number() drops the leading zeros,
    // code() keeps them.
    document.set("0300001234");
    const ConstRecordRef<Doc> id(document.view());
    EXPECT_EQ(id.number(Doc::issuingDesk), d("3"));
    EXPECT_EQ(id.code(Doc::documentNumber), "00001234");

    // Caller tags are written whole, padded to the item.
    Item origin = registry.bind(items::kOrigenCancelacion);
    origin.set(items::OrigenCancelacion::fromOrder);
    // The second tag replaces the first completely: its 12 characters are followed by 8 blanks,
    // with nothing of the earlier tag left in the 20 bytes.
    origin.set(items::OrigenCancelacion::fromFloor);
    EXPECT_EQ(origin.view(), "ESCOGER MESA        ");
}

TEST(StartupItems, StationOptionsDefaultsAndFields) {
    using Cfg = items::ConfiguracionLocal;
    Registry registry;
    Item options = registry.bind(items::kConfiguracionLocal);
    options.set(Cfg::defaults);
    {
        // A read-only view kept in its own block, so the name is free for the writing view after
        // it.
        const ConstRecordRef<Cfg> cfg(options.view());
        EXPECT_EQ(cfg.text(Cfg::poleDisplay), "N");
        EXPECT_EQ(cfg.code(Cfg::stationDesk), "00");
        EXPECT_EQ(cfg.text(Cfg::printingLocked), "N");
        EXPECT_EQ(cfg.text(Cfg::stationUser), std::string(30, ' '));
        EXPECT_EQ(cfg.text(Cfg::sharedFiscalPrinter), "N");
    }
    // Writes go through to the item, so no step is needed to put the options back.
    RecordRef<Cfg> cfg(options.bytes());
    cfg.setCode(Cfg::stationDesk, "03");
    cfg.setText(Cfg::stationUser, "ANA PEREZ");
    cfg.setText(Cfg::sharedFiscalPrinter, "S");
    // The 35 bytes in order: pole display, two for the desk, the printing lock, 30 for the user
    // and the shared printer switch. The name's 9 characters leave 21 blanks before the final S.
    EXPECT_EQ(registry.bind(items::kConfiguracionLocal).view(), "N03NANA PEREZ                     S");
}

TEST(StartupItems, DistributorRowsAndPictureFolderPosition) {
    using D = items::Distribuidor;
    Registry registry;
    Item contacts = registry.bind(items::kDistribuidor);
    const int set = 2;
    // Sets count from 1 and each takes 50 bytes within its column. The web column begins at 1000,
    // so set 2 is at 1000 + (2 - 1) * 50 = 1050; e-mail and telephone lie 1000 and 2000 bytes
    // further on.
    contacts.setField(D::offsetOf(D::webColumn, set), D::width, "www.example.com");
    contacts.setField(D::offsetOf(D::emailColumn, set), D::width, "ventas@example.com");
    contacts.setField(D::offsetOf(D::telephoneColumn, set), D::width, "0212-5550000");
    EXPECT_EQ(contacts.read(1050, 15), "www.example.com");
    EXPECT_EQ(contacts.read(2050, 18), "ventas@example.com");
    EXPECT_EQ(contacts.read(3050, 12), "0212-5550000");
    // The rows on both sides are read as well, because an offset counted from 0 or a write wider
    // than 50 bytes would show there.
    EXPECT_EQ(contacts.read(1000, 50), std::string(50, ' '));  // row 1 untouched
    EXPECT_EQ(contacts.read(1100, 50), std::string(50, ' '));  // row 3 untouched

    Item position = registry.bind(items::kTamanoCampo);
    position.set("10");
    EXPECT_EQ(ConstRecordRef<items::TamanoCampo>(position.view()).number(items::TamanoCampo::position), d("10"));
}

TEST(AuthorizationItems, OperationTableNamesTheUserRightDigits) {
    // Operation names and right-digit offsets, in the authorization form's order.
    struct Row {
        std::string_view name;
        int offset;
        // Value the supervisor's right digit must have for the operation to be granted.
        int qualifies;
    };
    // For MODIFICAR PRECIOS the sense is turned round: a supervisor qualifies with 0, so a blank
    // digit grants it while the other operations need a 1.
    const Row expected[] = {
        {"ELIMINAR RENGLON", 131, 1},
        {"ANULAR MESA", 133, 1},
        {"IMPRIMIR DOCUMENTO", 135, 1},
        {"INICIALIZAR ARCHIVOS", 122, 1},
        {"CANCELAR DOCUMENTOS", 145, 1},
        {"SALIR PEDIDO", 146, 1},
        {"OPCIONES", 149, 1},
        {"CONTAR DINERO", 94, 1},
        {"CIERRE FISCAL", 102, 1},
        {"REIMPRIMIR DOCUMENTO", 136, 1},
        {"ANULAR DOCUMENTO", 97, 1},
        {"MUDAR MESA", 138, 1},
        {"REABRIR MESA", 132, 1},
        {"ABRIR CAJA", 137, 1},
        {"AGRUPAR", 150, 1},
        {"BOTON INFORMACION", 160, 1},
        {"GASTOS", 162, 1},
        {"CUENTAS POR COBRAR", 159, 1},
        {"AMBIENTES", 165, 1},
        {"DIVIDIR MESA", 139, 1},
        {"MODIFICAR PRECIOS", 180, 0},
        {"MUDAR PRODUCTO", 182, 1},
        {"ESCOGER PRECIO", 186, 1},
        {"MUDAR MESA DESC", 190, 1},
    };
    // Must stop the test on a difference, since the loop indexes the operation table by the size
    // of this list.
    ASSERT_EQ(std::size(expected), items::kGuardedOperations.size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& op = items::kGuardedOperations[i];
        EXPECT_EQ(op.name, expected[i].name) << i;
        EXPECT_EQ(op.right.offset, expected[i].offset) << op.name;
        EXPECT_EQ(op.supervisorQualifies, expected[i].qualifies) << op.name;
    }

    // The name travels blank-padded to 60; a supervisor's record is read at the row's digit.
    Registry registry;
    Item request = registry.bind(items::kTipoAutorizacion);
    request.set("MUDAR MESA");
    Record<records::Usuarios> supervisor;
    // The one right given, digit 138; the others stay blank and read 0.
    supervisor.setDigit(records::Usuarios::rightMoveTable, 1);
    int granted = 0;
    for (const auto& op : items::kGuardedOperations) {
        // The request is 60 bytes wide with its blanks, so the bare name would never equal it.
        // Padding the name keeps this a comparison of whole names, in which MUDAR MESA and MUDAR
        // MESA DESC differ.
        std::string name(op.name);
        name.resize(items::kTipoAutorizacion.length, ' ');
        if (request.view() == name && supervisor.digit(op.right) == op.supervisorQualifies) ++granted;
    }
    // Both conditions are needed: by its digit alone MODIFICAR PRECIOS would count too, as its
    // blank right reads 0.
    EXPECT_EQ(granted, 1);  // "MUDAR MESA" only, not "MUDAR MESA DESC"
}

}  // namespace
