/*
 * Lays out the printed lines of a sales report and reads the desk switches that shape them.
 * LEERCAJA runs first, because its DeskLayout goes into the constructor and fixes the columns of
 * that object's lines. Product, cut and total lines share one builder, detail, so a change to a
 * column or to the hiding of amounts reaches them together. The caller brings the sums and sets
 * the order of the calls. The report, request and settings are held by reference and have to
 * outlive the object.
 */
#include "forms/reports/product_sales_lines.h"

#include "forms/common/record_access.h"
#include "forms/common/reports/report_heading.h"
#include "forms/common/reports/report_masks.h"
#include "platform/text/fit.h"
#include "records/cajas.h"

namespace forms::reports {

using common::ReportLine;
using platform::data::Spacing;
using platform::values::Decimal;
using records::Cajas;
using records::Productos;

namespace {

constexpr std::size_t kProductSalesRule = 40;
constexpr std::string_view kColumns = "Nombre               Cant.         Monto";
// Eleven characters, as wide as kMaskAmount11, so that the zero lines up with the amounts of the
// decimal layout.
constexpr std::string_view kZeroAmount = "       0.00";
constexpr std::string_view kMaskAmount11 = "<<<<,<><.<<";
constexpr std::string_view kMaskWhole5 = "<<<<>";
// The desk code's place in the two section titles.
constexpr std::size_t kTitleDeskAt = 29;

// Columns (1-based) of the two layouts.
struct Columns {
    std::size_t nameWidth;
    std::size_t quantity;
    std::string_view quantityMask;
    std::size_t amount;
    std::size_t cutNameWidth;  // of the group's name after "Total "
};
// The name's last column is 2 + nameWidth: 20 here and 23 in kWhole, with the quantity two columns
// further on. An 11-character amount from column 32 ends at 42, where the 40-character rule that
// starts at column 3 ends too.
constexpr Columns kDecimals{18, 22, common::kMaskQuantity9, 32, 5};
constexpr Columns kWhole{21, 25, kMaskWhole5, 31, 7};

}  // namespace

DeskLayout LEERCAJA(const platform::data::DataContext& data, std::string_view desk, std::string_view stationDesk) {
    // A switch is on at the digit 1 alone; any other digit leaves it off.
    auto layoutOf = [](const records::ConstRecordRef<Cajas>& record) {
        return DeskLayout{record.digit(Cajas::quantityDecimals) == 1, record.digit(Cajas::openOrdersSection) == 1,
                          record.digit(Cajas::platesLine) == 1};
    };
    const records::ConstRecordRef<Cajas> station(stationDesk);
    if (desk == "00") return layoutOf(station);
    const auto found = common::findByKey<Cajas>(data, desk);
    if (found) return layoutOf(*found);
    return layoutOf(station);
}

void ProductSalesLines::IMPRIMIRENCABEZADO() {
    std::string range = "Caja Abierta";
    // Closing numbers print as the request holds them, eight digits with zeros in front; dates
    // print as typed, not as their YYYYMMDD values.
    if (request_.origin == SalesOrigin::Closings)
        range = "Desde: " + request_.closingFrom + "   al " + request_.closingTo;
    else if (request_.origin == SalesOrigin::Dates)
        range = "Desde: " + platform::text::fit(request_.dateFromText, 10) + " al " +
                platform::text::fit(request_.dateToText, 10);
    common::writeReportHeading(
        report_, request_.heading,
        common::titleWithDesk("** Ventas por Prod. de Caja:     **", kTitleDeskAt, request_.desk), {range}, {kColumns},
        kProductSalesRule);
}

// The open tables' section has no company lines: its heading starts at the
// title.
void ProductSalesLines::IMPRIMIRENCABEZADOMESAS() {
    const std::string rule(kProductSalesRule, '-');
    const common::ReportHeading& heading = request_.heading;
    // The two blanks after "Mesas" put the colon at character 28, as in the other title, so
    // kTitleDeskAt serves both.
    report_.write(
        ReportLine().put(3, common::titleWithDesk("** Ventas en Mesas  de Caja:     **", kTitleDeskAt, request_.desk)),
        Spacing::Two);
    report_.write(ReportLine().put(3, "Fecha: ").put(10, heading.date).put(22, "Hora: ").put(28, heading.time),
                  Spacing::Two);
    report_.write(ReportLine().put(3, "Caja Abierta"), Spacing::Two);
    report_.write(ReportLine().put(3, rule), Spacing::Two);
    report_.write(ReportLine().put(3, kColumns), Spacing::One);
    report_.write(ReportLine().put(3, rule), Spacing::One);
}

void ProductSalesLines::IMPRIMIRGRUPO(std::string_view groupName) {
    report_.write(ReportLine().put(3, 32, groupName), Spacing::Two);
}

ReportLine ProductSalesLines::detail(std::string_view name, const std::optional<Decimal>& quantity,
                                     const Decimal& amount) const {
    const Columns& c = desk_.decimals ? kDecimals : kWhole;
    ReportLine line;
    line.put(3, 2 + c.nameWidth, name);
    if (quantity) line.put(c.quantity, common::printedOrStars(*quantity, c.quantityMask));
    // Hiding reaches cuts, subtotal, tax and grand total too, since they come through here; their
    // labels stay.
    if (!settings_.hideAmounts) line.put(c.amount, common::printedOrStars(amount, kMaskAmount11));
    return line;
}

void ProductSalesLines::IMPRIMIRPRODUCTO(const records::ConstRecordRef<Productos>& product,
                                         const ProductFigures& figures) {
    if (settings_.codeLine) report_.write(ReportLine().put(3, product.text(Productos::productCode)), Spacing::One);
    report_.write(detail(product.text(Productos::productName), figures.quantity, figures.amount), Spacing::One);
    const bool plateProduct = product.digit(Productos::weighed) == 1 || product.digit(Productos::plate) == 1;
    // The plates are the count of lines, not the quantity: three lines of 2.000 each print 6.000
    // on the product's line and 3 plates here.
    if (desk_.plates && plateProduct) {
        // Always in the layout with decimals, with its amount column shown.
        const Decimal plates{static_cast<platform::values::int128>(figures.lines), 0};
        report_.write(ReportLine()
                          .put(5, "No Plats:")
                          .put(kDecimals.quantity, common::printedOrStars(plates, common::kMaskQuantity9))
                          .put(kDecimals.amount, kZeroAmount),
                      Spacing::One);
    }
}

void ProductSalesLines::IMPRIMIRTOTALGRUPO(std::string_view groupName, const Decimal& quantity, const Decimal& amount) {
    const Columns& c = desk_.decimals ? kDecimals : kWhole;
    // "Bebidas" gives "Total Bebid" with decimals and "Total Bebidas" in the whole layout; a
    // shorter name is left as it is.
    report_.write(detail("Total " + std::string(groupName.substr(0, c.cutNameWidth)), quantity, amount), Spacing::One);
}

void ProductSalesLines::IMPRIMIRTOTALES(const Decimal& quantity, const Decimal& subtotal, const Decimal& tax) {
    report_.write(ReportLine().put(3, std::string(kProductSalesRule, '-')), Spacing::One);
    report_.write(detail("Subtotal..:", quantity, subtotal), Spacing::One);
    report_.write(detail("IVA.......:", std::nullopt, tax), Spacing::One);
    // Adds the tax already cut line by line: two lines of 10.05 at 16 % give 20.10 + 3.20 = 23.30.
    report_.write(detail("Total General:", std::nullopt, subtotal + tax), Spacing::One);
}

void ProductSalesLines::closeSection() { report_.feed(Spacing::Ten); }

}  // namespace forms::reports
