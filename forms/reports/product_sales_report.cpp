/*
 * Turns the dialog's boxes, or the desk of a closing, into one request and writes the report from
 * it. writeProductSales reads the desk's switches, gathers the figures by product code and then
 * lets a ProductWalk go through the products in key order, look up what was sold and pass it to
 * ProductSalesLines for printing. The walk keeps its running sums in its own members, so a section
 * needs a fresh ProductWalk. Figures come before lines: a failure while gathering abandons the
 * report instead of finishing it.
 */
#include "forms/reports/product_sales_report.h"

#include <cstdint>
#include <utility>

#include "forms/common/record_access.h"
#include "forms/reports/product_sales_figures.h"
#include "forms/reports/product_sales_lines.h"
#include "platform/text/fit.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "records/grupos.h"
#include "records/productos.h"
#include "records/record.h"

namespace forms::reports {

using platform::values::Decimal;
using records::ConstRecordRef;
using records::Productos;

namespace {

constexpr std::size_t kBound = 50;
constexpr std::size_t kDeskEntryCode = 100;  // the desk code's place in a cmbCaja entry (characters 101-102)

// The last character of a text moved into an unsigned digit field keeps its
// low four bits under the digit zone: a blank there reads "0".
std::string unsignedMove(std::string_view text, std::size_t width) {
    // The width has to be at least 1, since back() needs a character. The last character alone is
    // changed: "0 " becomes "00" and "07" stays "07".
    std::string digits = platform::text::fit(text, width);
    digits.back() = static_cast<char>(0x30 | (static_cast<unsigned char>(digits.back()) & 0x0F));
    return digits;
}

// The value of a closing box without decimals, modulo 10^8, as 8 digits.
std::string salesClosingNumber(std::string_view text) {
    const auto value = platform::values::parseDecimal(platform::text::trimRight(text));
    // Text that is no number counts as 0, which gives "00000000".
    const std::int64_t whole = value ? platform::values::wholePart(*value) : 0;
    // The sign is dropped and the high digits are cut: -12 gives "00000012" and 123456789 gives
    // "23456789". The remainder has at most eight digits, so the count of zeros put in front
    // cannot fall below zero.
    const std::int64_t kept = (whole < 0 ? -whole : whole) % 100'000'000;
    std::string digits = std::to_string(kept);
    return std::string(8 - digits.size(), '0') + digits;
}

}  // namespace

ProductSalesRequest dialogRequest(const ProductSalesDialog& dialog, common::ReportHeading heading) {
    ProductSalesRequest request;
    request.heading = std::move(heading);
    request.order = dialog.order;
    request.origin = dialog.origin;
    // An empty lower box becomes 50 blanks, which start the walk at the first key.
    request.from = platform::text::fit(dialog.from, kBound);
    // An empty upper bound means none: every key above the lower one is listed.
    if (!platform::text::isBlank(dialog.to)) request.to = platform::text::fit(dialog.to, kBound);
    // The dates are kept twice: converted here for the filter, and as typed for the range line.
    request.dateFrom = platform::values::displayToDate(dialog.dateFrom);
    request.dateTo = platform::values::displayToDate(dialog.dateTo);
    request.dateFromText = platform::text::fit(dialog.dateFrom, 10);
    request.dateToText = platform::text::fit(dialog.dateTo, 10);
    request.closingFrom = salesClosingNumber(dialog.closingFrom);
    request.closingTo = salesClosingNumber(dialog.closingTo);
    // The entry is brought to 102 characters before the cut, so that a shorter one yields blanks
    // instead of making substr throw.
    request.desk = unsignedMove(platform::text::fit(dialog.deskEntry, kDeskEntryCode + 2).substr(kDeskEntryCode), 2);
    // The first hour from its first second; the last to the end of its minute.
    request.hourFrom = platform::text::fit(dialog.hourFrom, 4) + "0000";
    // "2359" becomes "23595999", so a document of the last minute is still inside.
    request.hourTo = platform::text::fit(dialog.hourTo, 4) + "5999";
    return request;
}

ProductSalesRequest closingRequest(std::string_view desk, common::ReportHeading heading) {
    ProductSalesRequest request;
    request.heading = std::move(heading);
    request.order = ProductOrder::Group;
    // `to` is left unset, so the walk has no upper bound, and this origin lets the open tables'
    // section follow when the desk's switch asks for it.
    request.origin = SalesOrigin::OpenDesk;
    request.from = std::string(kBound, ' ');
    request.desk = unsignedMove(desk, 2);
    return request;
}

namespace {

// RECORREPRODUCTOS and RECORREMESAS: the products from the lower bound in
// the request's order, deactivated ones passed over, to the first one above
// the upper bound; the heading at the first, group titles and cuts by group,
// a line for each product whose quantity is not zero, the totals (documents
// only) and the closing blank line when a line or a cut was written.
class ProductWalk {
public:
    enum class Section { Documents, OpenTables };

    ProductWalk(const platform::data::DataContext& data, const ProductSalesRequest& request,
                const FiguresByProduct& figures, ProductSalesLines& lines)
        : data_(data), request_(request), figures_(figures), lines_(lines) {}

    bool run(Section section) {
        common::OpenFile products(data_, Productos::file);
        common::OpenFile groups(data_, records::Grupos::file);
        if (!products.ok()) return true;
        // LEERGRUPO reads through this pointer, which is good only while run is active; it has to
        // be set before the first group title.
        groups_ = &groups;
        // The start value and the key number follow the same order, and so does the field tested
        // against the upper bound; a new order needs its case in all three helpers.
        common::KeyOrder<Productos> walk(products.file(), startValue(), keyNumber());
        bool headed = false;
        bool detail = false;
        while (const auto* product = walk.next()) {
            // Passed over before anything else, so a deactivated product neither prints the
            // heading nor causes a group cut.
            if (platform::values::digitOf(product->bytes()[Productos::status.offset]) == 1) continue;
            // Both sides are 50 characters, so a key equal to the bound still passes. The walk
            // goes up by this key, so the first greater one ends it.
            if (request_.to && platform::text::fit(keyField(*product), kBound) > *request_.to) break;
            const std::string group(product->text(Productos::groupCode));
            // The first active product in range brings the heading, sold or not; an empty range
            // prints nothing.
            if (!headed) {
                section == Section::Documents ? lines_.IMPRIMIRENCABEZADO() : lines_.IMPRIMIRENCABEZADOMESAS();
                if (byGroup()) {
                    LEERGRUPO(group);
                    lines_.IMPRIMIRGRUPO(groupName_);
                    currentGroup_ = group;
                }
                headed = true;
            }
            if (byGroup() && group != currentGroup_) {
                // The cut comes before LEERGRUPO, which overwrites the name it prints, and before
                // the sums go back to zero for the new group.
                lines_.IMPRIMIRTOTALGRUPO(groupName_, groupQuantity_, groupAmount_);
                LEERGRUPO(group);
                lines_.IMPRIMIRGRUPO(groupName_);
                currentGroup_ = group;
                groupQuantity_ = Decimal{0, 3};
                groupAmount_ = Decimal{0, 2};
                // A cut counts as printed output, so the closing totals follow even when no
                // product had a quantity.
                detail = true;
            }
            const auto found = figures_.find(std::string(product->text(Productos::productCode)));
            const ProductFigures sold = found == figures_.end() ? ProductFigures{} : found->second;
            // Summed before the quantity is tested: a product with quantity 0 and amount 5.00
            // prints no line, yet its 5.00 is in the cut and the totals.
            groupQuantity_ = groupQuantity_ + sold.quantity;
            groupAmount_ = groupAmount_ + sold.amount;
            quantity_ = quantity_ + sold.quantity;
            subtotal_ = subtotal_ + sold.amount;
            tax_ = tax_ + sold.tax;
            if (!platform::values::isZero(sold.quantity)) {
                lines_.IMPRIMIRPRODUCTO(*product, sold);
                detail = true;
            }
        }
        if (detail) {
            // The last group has no following group to set off its cut, so it is printed here.
            // With a single group and nothing sold, `detail` is false and the page ends after the
            // group title.
            if (byGroup()) lines_.IMPRIMIRTOTALGRUPO(groupName_, groupQuantity_, groupAmount_);
            if (section == Section::Documents) lines_.IMPRIMIRTOTALES(quantity_, subtotal_, tax_);
            lines_.closeSection();
        }
        return true;
    }

private:
    bool byGroup() const { return request_.order == ProductOrder::Group; }

    std::size_t keyNumber() const {
        return request_.order == ProductOrder::Code ? 0 : request_.order == ProductOrder::Name ? 1 : 2;
    }

    std::string startValue() const {
        switch (request_.order) {
            case ProductOrder::Code: return request_.from.substr(0, Productos::productCode.length);
            case ProductOrder::Name: return request_.from;
            case ProductOrder::Group: break;
        }
        // The blanks after the group code stand for the rest of the key and sort before printable
        // text, so the walk starts at the group's first product.
        return request_.from.substr(0, Productos::groupCode.length) + std::string(kBound, ' ');
    }

    std::string_view keyField(const ConstRecordRef<Productos>& product) const {
        switch (request_.order) {
            case ProductOrder::Code: return product.text(Productos::productCode);
            case ProductOrder::Name: return product.text(Productos::productName);
            case ProductOrder::Group: break;
        }
        return product.text(Productos::groupCode);
    }

    // The name of `group`; "???.." for a group not on file or deactivated.
    void LEERGRUPO(std::string_view group) {
        using records::Grupos;
        // Set first, so that a closed file, an unknown group or a deactivated one leaves this name
        // and not the previous group's.
        groupName_ = platform::text::fit("???..", Grupos::groupName.length);
        if (!groups_->ok()) return;
        const auto found = common::findByKey<Grupos>(groups_->file(), group);
        if (found && found->digit(Grupos::status) != 1) groupName_ = std::string(found->text(Grupos::groupName));
    }

    const platform::data::DataContext& data_;
    const ProductSalesRequest& request_;
    const FiguresByProduct& figures_;
    ProductSalesLines& lines_;
    common::OpenFile* groups_ = nullptr;
    // The code and the name of the group whose title was printed last; they change together.
    std::string currentGroup_;
    std::string groupName_;
    Decimal groupQuantity_{0, 3};
    Decimal groupAmount_{0, 2};
    // The sums of the whole section. They are not reset at a cut, unlike the two group sums above.
    Decimal quantity_{0, 3};
    Decimal subtotal_{0, 2};
    Decimal tax_{0, 2};
};

}  // namespace

bool writeProductSales(const platform::data::DataContext& data, const ProductSalesRequest& request,
                       const ProductSalesSettings& settings, common::ReportFile& report) {
    if (!report.ok()) return false;
    std::string problem;
    const DeskLayout desk = LEERCAJA(data, request.desk, settings.stationDesk);
    const auto sold = documentFigures(data, request, problem);
    if (!sold) {
        report.abandon(problem);
        return false;
    }
    ProductSalesLines lines(report, request, settings, desk);
    if (!ProductWalk(data, request, *sold, lines).run(ProductWalk::Section::Documents)) return false;
    // The open orders are read after the first section is written. If that reading fails, abandon
    // gives up the first section as well.
    if (request.origin == SalesOrigin::OpenDesk && desk.openOrders) {
        const auto held = openOrderFigures(data, problem);
        if (!held) {
            report.abandon(problem);
            return false;
        }
        if (!ProductWalk(data, request, *held, lines).run(ProductWalk::Section::OpenTables)) return false;
    }
    return report.finish();
}

}  // namespace forms::reports
