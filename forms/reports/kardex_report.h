// The kardex, "REPORTES\OPERACIONES.TXT": for each product of a range, in
// code, name or group order, its opening quantity at the start date, its
// entries and exits to the end date and its final quantity. Exits are the
// sales of the open desks (whatever their date) and of history; entries and
// exits of DETALLES (kinds 31 and 32) are the back office's movements.
//
// An empty upper bound means no bound. Sums are exact and a quantity beyond
// its five integer places prints stars. A missing data file reads as empty;
// one that cannot be read leaves no report at all (logged).
#pragma once

#include <string>

#include "platform/forms/context.h"

namespace forms::reports {

inline constexpr std::string_view kKardexReportName = "OPERACIONES";

struct KardexRequest {
    std::string rangeFrom;                 // a code, a name or a group code, by the order
    std::string rangeTo;                   // blank: no upper bound
    std::string dateFromText, dateToText;  // the boxes' texts
    std::string dateFrom, dateTo;          // YYYYMMDD, taken from the boxes by position
    bool onlyWithoutStock = false;
    int order = 0;   // 1 code, 2 name, 3 group; any other: code order, no range end
    int status = 0;  // 2 only active, 3 only deactivated; any other: every product
};

// How a run reads the lines and movements (kardex_figures.h): each product's
// own walk, or one reading of each file, which the run chooses when it lists
// many of the products; the choice can be forced for comparing the two.
enum class KardexReading { Chosen, EachProduct, OnePass };

// Writes the report; false when it was abandoned (no file left).
bool buildKardexReport(platform::forms::Context& context, const KardexRequest& request,
                       KardexReading reading = KardexReading::Chosen);

}  // namespace forms::reports
