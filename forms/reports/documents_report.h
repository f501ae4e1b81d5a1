// The sales-by-document report, "REPORTES\VDOCUMENTOS.TXT": the document
// headers of one desk chosen by status, from the open desks (FACTURAS-T in
// document order), or from history (HISTORICO-T) by a range of closings or
// of dates, under a heading, each with its date, number and total, and the
// four sums after the last. Nothing listed gives an empty file.
//
// Sums are exact: a total beyond its printed field prints stars, never a
// wrapped figure. A missing data file reads as empty; one that cannot be
// read leaves no report at all (logged), so that nobody prints a report that
// left documents out.
#pragma once

#include <string>

#include "platform/forms/context.h"

namespace forms::reports {

inline constexpr std::string_view kDocumentsReportName = "VDOCUMENTOS";

struct DocumentsRequest {
    int origin = 1;                      // 1 the open desks, 2 history by closing, 3 history by date
    int kind = 1;                        // 1 paid "C", 2 receivables "P", 3 annulled "A", 4 pending " ", 5 every status
    std::string desk;                    // two digits
    std::string closingFrom, closingTo;  // eight digits
    std::string dateFrom, dateTo;        // YYYYMMDD, taken from the boxes by position
    std::string dateFromText, dateToText;  // the boxes' texts, for the heading
};

// Writes the report; false when it was abandoned (no file left).
bool buildDocumentsReport(platform::forms::Context& context, const DocumentsRequest& request);

}  // namespace forms::reports
