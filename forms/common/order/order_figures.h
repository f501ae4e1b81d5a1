// What an order header's figures take from the table's lines and from the
// facts of the moment (company, desk, table, tax period, waiter): each
// line's amounts, the totals' rules, and under the decree the rate the lines
// carry. The order screen and the line deletion work them out alike, so the
// header a deletion keeps is the one the order screen would write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/order/order_totals.h"
#include "records/cajas.h"
#include "records/empresas.h"
#include "records/mesas.h"
#include "records/pedidos_r.h"
#include "records/record.h"
#include "records/tasasiva.h"
#include "records/usuarios.h"

namespace forms::common {

// What the recomputation reads from the shared items.
struct OrderFacts {
    std::string_view table;   // MESA-LECTURA
    std::string_view waiter;  // MESONERO-LECTURA
    records::ConstRecordRef<records::Empresas> company;
    records::ConstRecordRef<records::Cajas> desk;
    records::ConstRecordRef<records::Usuarios> user;
    records::ConstRecordRef<records::Mesas> tableRecord;
    records::ConstRecordRef<records::Tasasiva> rates;
    std::string_view decreeRate;  // IVA-DECRETO-2602 as it stands, 4 digits
};

LineFigures lineFigures(const records::ConstRecordRef<records::PedidosR>& line);
TotalsRules totalsRules(const OrderFacts& facts);

// The table's lines added one by one in line order.
class OrderFigures {
public:
    explicit OrderFigures(const OrderFacts& facts);

    void add(const records::ConstRecordRef<records::PedidosR>& line);

    OrderTotals totals() const;
    // Under the decree, the last line whose rate is one of the period's
    // first three rates decides the decree rate (4 digits) and whether the
    // decree is active ("1" unless it is the first rate); none otherwise.
    const std::optional<std::string>& decreeRate() const { return decreeRate_; }
    std::optional<std::string_view> decreeActive() const { return decreeActive_; }
    // The rate the header keeps the decree at: the lines' own, or
    // IVA-DECRETO-2602 as it stands.
    std::string_view headerDecreeRate() const;

private:
    const OrderFacts& facts_;
    bool decree_ = false;
    std::vector<LineFigures> lines_;
    std::optional<std::string> decreeRate_;
    std::optional<std::string_view> decreeActive_;
};

}  // namespace forms::common
