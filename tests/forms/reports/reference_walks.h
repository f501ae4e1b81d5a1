// The kardex and the sales by document written the plain way their
// procedures describe them, for the benchmarks to compare the reports with on
// a small range of their large files. Slow on purpose:
//   - the kardex walks the products in code order and, for each, its open
//     and history lines and its movements, reading every line's document
//     header again (the report reads each header once a run);
//   - the sales by document from history by dates reads every header of
//     HISTORICO-T, keeps those of the desk, the kind and the dates and puts
//     them in date order (the report reads only the range, on its key).
// Each writes the report's file under the report's name.
#pragma once

#include "forms/reports/documents_report.h"
#include "forms/reports/kardex_report.h"
#include "platform/forms/context.h"

namespace ostrel::testing::reports {

// Code order only (order 0 or 1), every status, with or without stock.
bool writeKardexReference(platform::forms::Context& context, const forms::reports::KardexRequest& request);
// History by dates (origin 3) only.
bool writeDocumentsReference(platform::forms::Context& context, const forms::reports::DocumentsRequest& request);

}  // namespace ostrel::testing::reports
