// The sales-by-product report written the plain way its procedures describe
// it: for every product of the range, every header of the origin walked again
// from its start key and every line of each passing header read again. Slow
// on purpose; the report's one-pass reading must give the same bytes.
#pragma once

#include "forms/common/reports/report_file.h"
#include "forms/reports/product_sales_report.h"
#include "platform/data/data_context.h"

namespace ostrel::testing::product_sales {

bool writeReferenceWalk(const platform::data::DataContext& data, const forms::reports::ProductSalesRequest& request,
                        const forms::reports::ProductSalesSettings& settings, forms::common::ReportFile& report);

}  // namespace ostrel::testing::product_sales
