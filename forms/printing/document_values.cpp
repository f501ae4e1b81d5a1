/*
 * Fills one value table in stages and returns the item and copy counts together; the line stage
 * has to follow the header stage, because it may replace the tax rate in field 047.
 */
#include "forms/printing/document_values.h"

namespace forms::printing {

std::optional<FilledValues> LLENARVALORES(const platform::data::DataContext& data, const DocumentFacts& facts,
                                          bool compact, common::ValueTable& values) {
    FilledValues filled;
    filled.copies = fillHeaderValues(data, facts, values);
    fillCustomerAndPayments(data, facts, values);
    const auto items = compact ? fillCompactLines(data, facts, values) : fillLineValues(data, facts, values);
    if (!items) return std::nullopt;
    filled.items = *items;
    return filled;
}

}  // namespace forms::printing
