/*
 * Picks between a product's stored local prices and prices converted from its foreign ones,
 * according to the company record.
 */
#include "forms/orderdialogs/price_check.h"

#include "forms/common/printing/print_conversions.h"

namespace forms::orderdialogs {

namespace pv = platform::values;
using records::Empresas;
using records::Productos;

ShownPrices shownPrices(records::ConstRecordRef<Productos> product, records::ConstRecordRef<Empresas> company) {
    const pv::Decimal net = product.number(Productos::currencyPrice1);
    // The net currency price alone decides; when it is zero the currency price with tax is not
    // looked at.
    if (company.digit(Empresas::currency1PricesAndAmounts) != 1 || pv::isZero(net))
        return {product.number(Productos::price1), product.number(Productos::price1WithTax), std::nullopt};

    const pv::Decimal factor = pv::abs(company.number(Empresas::currency1ExchangeFactor));
    const pv::Decimal withTax = product.number(Productos::currencyPrice1WithTax);
    // Net and taxed prices are converted and cut separately: 2.55 at a factor of 36.50 is 93.075,
    // shown as 93.07.
    ShownPrices shown{pv::truncate(net * factor, 2), pv::truncate(withTax * factor, 2), withTax};
    if (company.digit(Empresas::referenceEquivalentShown) == 1) {
        const pv::Decimal reference = company.number(Empresas::referenceValue);
        // The reference amount starts from the uncut product, not from the price already cut to
        // cents, so that cut does not carry into it.
        shown.currency = pv::isZero(reference)
                             ? std::nullopt
                             : std::optional(common::totalInReference(withTax * factor, reference,
                                                                      company.number(Empresas::equivalentAdjustment)));
    }
    return shown;
}

}  // namespace forms::orderdialogs
