// A station for the order screen and its neighbours: empty data files with
// one table "0012" (and its lock record), a logged-in user, the station's
// desk and the company in their shared items, as the floor plan leaves them
// when it opens a table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/indexed_file.h"
#include "records/bloqueo.h"
#include "records/cajas.h"
#include "records/consecutivos.h"
#include "records/empresas.h"
#include "records/facturas_t.h"
#include "records/items/startup.h"
#include "records/items/table_context.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "records/pedidos_t.h"
#include "records/record.h"
#include "records/usuarios.h"
#include "tests/support/station_fixture.h"

namespace ordertest {

using records::DigitField;

inline std::string tableRecord(std::string_view code, std::string_view name = "MESA DE PRUEBA") {
    records::Record<records::Mesas> r;
    r.setText(records::Mesas::tableCode, code);
    r.setText(records::Mesas::tableName, name);
    r.setText(records::Mesas::areaCode, "1");
    return std::string(r.bytes());
}

// An issued, unpaid document of `table` for the payment form ("0100000001").
inline std::string unpaidDocument(std::string_view table) {
    records::Record<records::FacturasT> r;
    r.setKey(0, "0100000001");
    r.setText(records::FacturasT::tableCode, table);
    r.move(records::FacturasT::total, platform::values::Decimal{1000, 2});
    return std::string(r.bytes());
}

inline std::string lockRecord(std::string_view code) {
    records::Record<records::Bloqueo> r;
    r.setText(records::Bloqueo::tableCode, code);
    return std::string(r.bytes());
}

inline std::string waiterRecord(std::string_view code, std::string_view name) {
    records::Record<records::Mesoneros> r;
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    return std::string(r.bytes());
}

inline std::string orderHeader(std::string_view table, std::string_view waiter) {
    records::Record<records::PedidosT> r;
    r.setText(records::PedidosT::tableCode, table);
    r.setCode(records::PedidosT::waiterCode, waiter);
    r.move(records::PedidosT::total, *platform::values::parseDecimal("25.50"));
    r.setText(records::PedidosT::preBillFlag, records::PedidosT::preBillPending);
    return std::string(r.bytes());
}

// The counters record: the next order number 00000001, every other counter 1.
inline std::string countersRecord() {
    records::Record<records::Consecutivos> r;
    r.setKey(0, records::Consecutivos::recordKey);
    for (const auto& f : records::Consecutivos::fields)
        if (f.kind != records::FieldKind::Text)
            r.mutableBytes()[static_cast<std::size_t>(f.offset + f.length - 1)] = '1';
    for (const auto& f : records::Consecutivos::fields)
        if (f.kind != records::FieldKind::Text)
            for (int i = 0; i < f.length - 1; ++i) r.mutableBytes()[static_cast<std::size_t>(f.offset + i)] = '0';
    return std::string(r.bytes());
}

// A blank record (every digit reads 0) with the digits named.
template <class L>
std::string withDigits(std::initializer_list<std::pair<DigitField<L>, char>> digits) {
    records::Record<L> r;
    for (const auto& [field, value] : digits) r.mutableBytes()[static_cast<std::size_t>(field.offset)] = value;
    return std::string(r.bytes());
}

struct Setup {
    std::initializer_list<std::pair<DigitField<records::Usuarios>, char>> user = {};
    std::initializer_list<std::pair<DigitField<records::Cajas>, char>> desk = {};
    std::initializer_list<std::pair<DigitField<records::Empresas>, char>> company = {};
};

class OrderStation : public ostrel::testing::StationFixture {
public:
    explicit OrderStation(const Setup& setup = {}) : StationFixture({.demo = false}) {
        load("MESAS", {tableRecord("0012"), tableRecord("MESA10")});
        load("BLOQUEO", {lockRecord("0012")});
        load("CONSECUTIVOS", {countersRecord()});
        namespace items = records::items;
        // Users who may leave an order, split a table and open the options
        // unless the case says otherwise.
        records::Record<records::Usuarios> user(
            withDigits<records::Usuarios>({{records::Usuarios::rightLeaveOrder, '1'},
                                           {records::Usuarios::rightSplitTable, '1'},
                                           {records::Usuarios::rightOptions, '1'}}));
        for (const auto& [field, value] : setup.user)
            user.mutableBytes()[static_cast<std::size_t>(field.offset)] = value;
        user.setText(records::Usuarios::userName, "ANA PEREZ");
        item(items::kRegUsrPar).set(user.bytes());
        item(items::kReg07Par).set(withDigits<records::Cajas>(setup.desk));
        // The price check is offered unless the case says otherwise.
        records::Record<records::Empresas> company(withDigits<records::Empresas>(setup.company));
        if (company.bytes()[records::Empresas::priceCheck.offset] == ' ')
            company.setDigit(records::Empresas::priceCheck, 1);
        item(items::kRegEmpPar).set(company.bytes());
        item(items::kMesaLectura).set("0012");
        item(items::kMesoneroLectura).set("007");
        item(items::kReg08Par).set(tableRecord("0012"));
    }

    // The status a locking read of the table's lock record gets from another
    // station of the same data folder: "00" free, "99" held.
    std::string otherStationReads(std::string_view table) const {
        platform::data::DataContext other = data();
        other.station = "OTRA";
        platform::data::IndexedFile file(other, records::Bloqueo::file);
        EXPECT_TRUE(file.open(platform::data::OpenMode::Update).ok());
        file.setRecord(lockRecord(table));
        const std::string status(file.read(0, platform::data::LockMode::TryWith).code());
        (void)file.close();
        return status;
    }
};

}  // namespace ordertest
