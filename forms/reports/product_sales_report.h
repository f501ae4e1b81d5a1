// The sales-by-product report, "REPORTES\VPRODUCTOS.TXT": for every active
// product of a range, in the order of its code, its name or its group, the
// quantity and the amount before tax that the documents of one origin hold of
// it (the open desk, the history by closing numbers, or the history by dates
// and hours), with group titles and cuts, a subtotal, the tax and a grand
// total; for the open desk, when its desk record asks for it, a second
// section of what the open tables still hold.
//
// The documents of the origin are read once per build: each header that
// passes the filters has its lines read once, and the figures are gathered
// by product code before the products are walked. The output is that of a
// walk that would sum every product over every document again.
//
// A data file that is missing reads as empty; one that cannot be opened or
// read abandons the report (no file, logged), so that nobody prints a report
// that left records out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/common/reports/report_file.h"
#include "forms/common/reports/report_heading.h"
#include "platform/data/data_context.h"

namespace forms::reports {

// ORDEN-REPORTE and ORIGEN-REPORTE.
enum class ProductOrder { Code = 1, Name = 2, Group = 3 };
enum class SalesOrigin { OpenDesk = 1, Closings = 2, Dates = 3 };

struct ProductSalesRequest {
    common::ReportHeading heading;  // company, tax id, working date and the clock's time, read once
    ProductOrder order = ProductOrder::Group;
    SalesOrigin origin = SalesOrigin::OpenDesk;
    std::string from;               // 50 characters; blanks start at the first key
    std::optional<std::string> to;  // 50 characters; none: no upper bound
    std::string desk = "00";        // CAJA-REPORTE; "00" every desk
    std::string closingFrom = "00000000";
    std::string closingTo = "00000000";
    std::string dateFrom = "00000000";  // YYYYMMDD
    std::string dateTo = "00000000";
    std::string hourFrom = "00000000";  // HHMMSScc, on the first date
    std::string hourTo = "00000000";    // HHMMSScc, on the last date
    std::string dateFromText;           // the date boxes' first 10 characters, printed in the range line
    std::string dateToText;
};

// What the dialog's boxes hold, as text.
struct ProductSalesDialog {
    ProductOrder order = ProductOrder::Code;
    SalesOrigin origin = SalesOrigin::OpenDesk;
    std::string from;
    std::string to;
    std::string dateFrom;  // DD/MM/YYYY
    std::string dateTo;
    std::string closingFrom;  // digits
    std::string closingTo;
    std::string deskEntry;  // the entry shown in cmbCaja: the desk code at 101-102
    std::string hourFrom;   // HHMM
    std::string hourTo;
};

// The request of the dialog: bounds cut to 50 characters (an empty upper
// bound means none), dates by position (day 1-2, month 4-5, year 7-10, each
// part's last character taken as a digit), closing numbers as their value
// modulo 10^8, the desk from the entry, the first hour from HHMM0000 and the
// last to the end of its minute (HHMM5999).
ProductSalesRequest dialogRequest(const ProductSalesDialog& dialog, common::ReportHeading heading);

// The closing's run for `desk`: the open desk, by group, every product.
ProductSalesRequest closingRequest(std::string_view desk, common::ReportHeading heading);

// What the station's records say about the printing.
struct ProductSalesSettings {
    bool codeLine = false;     // REG-EMP-PAR 1389: a line with the code before each product
    bool hideAmounts = false;  // REG-USR-PAR 152 not 0: the amount columns stay blank
    std::string stationDesk;   // REG-07-PAR: the switches when the report covers every desk
};

// Writes the report into `report` and finishes it; false when a data file
// could not be read (the report is then abandoned) or the file could not be
// put in place.
bool writeProductSales(const platform::data::DataContext& data, const ProductSalesRequest& request,
                       const ProductSalesSettings& settings, common::ReportFile& report);

}  // namespace forms::reports
