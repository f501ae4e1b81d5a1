// The lines of the sales-by-product report: the desk and group look-ups
// (LEERCAJA, LEERGRUPO), the headings of the two sections, the group title
// and cut, a product's lines and the section totals.
//
// Product, cut and total lines come in two layouts chosen by the desk's
// switch 45: names of 18 characters with quantities of three decimals, or
// names of 21 characters with whole quantities. Positions 0-1 of every line
// are blank. A figure beyond its mask prints "*" over the mask's width.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/reports/report_file.h"
#include "forms/reports/product_sales_figures.h"
#include "forms/reports/product_sales_report.h"
#include "platform/data/data_context.h"
#include "platform/values/decimal.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::reports {

// The report desk's switches.
struct DeskLayout {
    bool decimals = false;    // CAJAS 45: quantities with three decimals
    bool openOrders = false;  // CAJAS 213: the open tables' section follows the open desk's
    bool plates = false;      // CAJAS 245: a plates line after a plate product
};

// LEERCAJA: the switches of the report's desk as read, a deactivated desk
// too; for every desk ("00") or a desk not on file, those of the station's
// desk record `stationDesk` (also when CAJAS is missing).
DeskLayout LEERCAJA(const platform::data::DataContext& data, std::string_view desk, std::string_view stationDesk);

class ProductSalesLines {
public:
    ProductSalesLines(common::ReportFile& report, const ProductSalesRequest& request,
                      const ProductSalesSettings& settings, const DeskLayout& desk)
        : report_(report), request_(request), settings_(settings), desk_(desk) {}

    void IMPRIMIRENCABEZADO();
    void IMPRIMIRENCABEZADOMESAS();
    // The group's name, 30 characters.
    void IMPRIMIRGRUPO(std::string_view groupName);
    void IMPRIMIRPRODUCTO(const records::ConstRecordRef<records::Productos>& product, const ProductFigures& figures);
    void IMPRIMIRTOTALGRUPO(std::string_view groupName, const platform::values::Decimal& quantity,
                            const platform::values::Decimal& amount);
    void IMPRIMIRTOTALES(const platform::values::Decimal& quantity, const platform::values::Decimal& subtotal,
                         const platform::values::Decimal& tax);
    // The blank line after ten that closes a section that wrote something.
    void closeSection();

private:
    // A product, cut or total line in the desk's layout; `name` cut to its
    // column; no quantity printed when `quantity` is empty.
    common::ReportLine detail(std::string_view name, const std::optional<platform::values::Decimal>& quantity,
                              const platform::values::Decimal& amount) const;

    common::ReportFile& report_;
    const ProductSalesRequest& request_;
    const ProductSalesSettings& settings_;
    DeskLayout desk_;
};

}  // namespace forms::reports
