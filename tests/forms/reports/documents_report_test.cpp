// The sales-by-document report over hand-made headers: the whole file for
// every kind of the open desks, each kind's selection, both history origins
// with another desk inside the range, equal and reversed bounds, a negative
// total and totals beyond the accumulator's thirteen digits.
#include <ostream>
#include <string>
#include <vector>

#include "forms/reports/documents_report.h"
#include "records/facturas_t.h"
#include "tests/forms/reports/report_fixture.h"

namespace ostrel::testing::reports {
namespace {

using forms::reports::DocumentsRequest;
using platform::values::Decimal;
using records::FacturasT;

// Rows of plain values become stored headers, go into the open-desk file or the history, and the
// report built over them is read back and compared with text composed here. header() makes the
// record bytes, build() runs the builder and reads its output, and docLine(), amountLine() and
// totals() give the expected lines. A test has to load its file before it calls build(). Several
// checks address lines by index: the heading takes the first 14, so documents start at index 14
// and the totals follow right after the last of them.
struct Doc {
    char status;
    const char* desk;
    const char* number;
    const char* date;
    const char* closing;
    Decimal subtotal, service, tax, total;
};

std::string header(const Doc& d) {
    records::Record<FacturasT> r;
    // The status is the first byte of the record and is written raw, so a blank status stays a
    // blank.
    r.mutableBytes()[0] = d.status;
    r.setCode(FacturasT::issuingDesk, d.desk);
    r.setCode(FacturasT::documentNumber, d.number);
    // Date, desk and number are joined as 8 + 2 + 8 characters, "202503160100000001" for the first
    // open-desk row; a shorter part would shift those behind it.
    r.setText(FacturasT::dateAndId, std::string(d.date) + d.desk + d.number);
    r.setText(FacturasT::closingNumber, d.closing);
    r.move(FacturasT::signedSubtotal, d.subtotal);
    r.move(FacturasT::signedService, d.service);
    r.move(FacturasT::signedTax, d.tax);
    r.move(FacturasT::total, d.total);
    return std::string(r.bytes());
}

std::vector<std::string> headers(const std::vector<Doc>& docs) {
    std::vector<std::string> out;
    for (const auto& d : docs) out.push_back(header(d));
    return out;
}

// Amounts are given in hundredths: money(12600) is 126.00.
Decimal money(long long cents) { return Decimal{cents, 2}; }

// The open desks of 16/03/2025: one document of each status on desk 01, one
// of desk 02.
const std::vector<Doc> kOpenDesks = {
    {'C', "01", "00000001", "20250316", "        ", money(10000), money(1000), money(1600), money(12600)},
    {'P', "01", "00000002", "20250316", "        ", money(5000), money(0), money(800), money(5800)},
    {'A', "01", "00000003", "20250316", "        ", money(2000), money(0), money(320), money(2320)},
    {' ', "01", "00000004", "20250316", "        ", money(1000), money(0), money(0), money(1000)},
    {'C', "02", "00000001", "20250316", "        ", money(90000), money(0), money(9900), money(99900)},
};

// Two blanks, ten of date, a blank, eight of number, a blank and eighteen of amount make 40
// columns. The number therefore starts at index 13, where the history test cuts it out.
std::string docLine(std::string_view date, std::string_view number, std::string_view amount) {
    return pad("  " + std::string(date) + " " + std::string(number) + " " + right(amount, 18));
}

// The caption is filled to 20 columns, so the amount ends in the same column as in docLine() (2 +
// 20 + 18 = 40). A caption over 20 characters would wrap the unsigned subtraction and make the
// string constructor throw.
std::string amountLine(std::string_view caption, std::string_view amount) {
    return pad("  " + std::string(caption) + std::string(20 - caption.size(), ' ') + right(amount, 18));
}

// The arguments follow the printed order after the total, with tax before service, whereas Doc
// holds service before tax.
std::vector<std::string> totals(std::string_view total, std::string_view subtotal, std::string_view tax,
                                std::string_view service) {
    // The accented letter is the single byte A2 of the DOS code pages; written as UTF-8 it would
    // be two bytes and never match the report.
    std::vector<std::string> out{pad("  " + std::string(38, '-')), amountLine("Total Facturaci\xA2n:", total)};
    append(out, blankAfter(2));
    append(out, {pad("  ---------- DETALLES ------------------"), amountLine("Subtotal..:", subtotal),
                 amountLine("IVA.......:", tax), amountLine("En Porcentaje:", service),
                 amountLine("Total General:", total)});
    // With these ten blank lines the block comes to 19 lines (2 + 2 + 5 + 10), the figure the test
    // by kind counts on.
    append(out, blankAfter(10));
    return out;
}

struct DocumentsReport : ReportFixture {
    std::optional<std::vector<std::string>> build(const DocumentsRequest& request) {
        // A builder that returns false must leave no file behind; the file is looked for here only
        // in that case.
        EXPECT_TRUE(forms::reports::buildDocumentsReport(station.context(), request) ||
                    !lines("VDOCUMENTOS").has_value());
        // No value means there is no report file, while an empty vector means a file without
        // lines; the tests tell the two apart.
        return lines("VDOCUMENTOS");
    }
    // The origin and range fields keep the request's own defaults; the history tests set them
    // afterwards.
    static DocumentsRequest openDesk(std::string desk, int kind) {
        DocumentsRequest r;
        r.desk = std::move(desk);
        r.kind = kind;
        return r;
    }
};

// Kind 5 takes the four statuses together. Comparing the whole file also pins the order of the
// documents and the blank lines.
TEST_F(DocumentsReport, EveryDocumentOfTheDeskWithItsHeadingAndTheFourSums) {
    station.load("FACTURAS-T", headers(kOpenDesks));
    auto expected = heading("** Ventas por Docum. de Caja:01   **", {"Caja Abierta", "TODAS LOS DOCUMENTOS"},
                            {"Fecha       Documento            Monto"}, 38);
    append(expected, {docLine("16/03/2025", "00000001", "126.00"), docLine("16/03/2025", "00000002", "58.00"),
                      docLine("16/03/2025", "00000003", "23.20"), docLine("16/03/2025", "00000004", "10.00")});
    // 126.00 + 58.00 + 23.20 + 10.00 = 217.20; had the document of desk 02 been counted, the total
    // would be 1,216.20.
    append(expected, totals("217.20", "180.00", "27.20", "10.00"));
    EXPECT_EQ(build(openDesk("01", 5)), expected);
}

struct KindCase {
    const char* name;
    int kind;
    const char* kindLine;
    const char* number;  // the one document of desk 01 listed
    const char* total;
};

// GoogleTest finds this by argument lookup and shows the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class DocumentsByKind : public DocumentsReport, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DocumentsByKind, EachKindListsItsStatusOnly) {
    station.load("FACTURAS-T", headers(kOpenDesks));
    const auto got = build(openDesk("01", GetParam().kind));
    ASSERT_TRUE(got);
    // Heading, one document and totals. A second document would change the size, and the assertion
    // stops the test before the indexes below could run past the end.
    ASSERT_EQ(got->size(), 14u + 1 + 19);
    EXPECT_EQ((*got)[9], pad(std::string("  ") + GetParam().kindLine));
    EXPECT_EQ((*got)[14], docLine("16/03/2025", GetParam().number, GetParam().total));
    // Index 15 holds the dashes that open the totals, so the total stands at 16 and equals the
    // amount of the one document.
    EXPECT_EQ((*got)[16], amountLine("Total Facturaci\xA2n:", GetParam().total));
}

// The four kinds pick the statuses C, P, A and blank in that order. The row names become part of
// the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentsByKind,
                         ::testing::Values(KindCase{"Paid", 1, "DOCUMENTOS CANCELADOS", "00000001", "126.00"},
                                           KindCase{"Receivable", 2, "DOCUMENTOS POR COBRAR", "00000002", "58.00"},
                                           KindCase{"Annulled", 3, "DOCUMENTOS ANULADOS", "00000003", "23.20"},
                                           KindCase{"Pending", 4, "DOCUMENTOS PENDIENTES", "00000004", "10.00"}),
                         [](const auto& row) { return std::string(row.param.name); });

// History of closings 38 to 40 on 14, 15 and 16 March, a document of desk 02
// between those of desk 01.
const std::vector<Doc> kHistory = {
    {'C', "01", "00000010", "20250314", "00000038", money(1000), money(0), money(160), money(1160)},
    {'C', "02", "00000011", "20250315", "00000039", money(7000), money(0), money(0), money(7000)},
    {'C', "01", "00000012", "20250315", "00000039", money(2000), money(0), money(320), money(2320)},
    {'C', "01", "00000013", "20250316", "00000040", money(4000), money(0), money(640), money(4640)},
};

// Origin 2 reads from and to as closing numbers, origin 3 as dates in dd/mm/yyyy. An empty list
// expects a report file without lines.
struct RangeCase {
    const char* name;
    int origin;
    const char* from;
    const char* to;
    std::vector<const char*> numbers;  // the documents listed, in order
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class DocumentsFromHistory : public DocumentsReport, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DocumentsFromHistory, TheRangeEndsTheSelectionAndOtherDesksAreSkipped) {
    station.load("HISTORICO-T", headers(kHistory));
    DocumentsRequest r = openDesk("01", 1);
    r.origin = GetParam().origin;
    if (r.origin == 2) {
        r.closingFrom = GetParam().from, r.closingTo = GetParam().to;
    } else {
        r.dateFromText = GetParam().from, r.dateToText = GetParam().to;
        // The request carries the date twice, as typed and as yyyymmdd for comparing: "15/03/2025"
        // gives "2025" + "03" + "15".
        r.dateFrom = std::string(GetParam().from).substr(6, 4) + std::string(GetParam().from).substr(3, 2) +
                     std::string(GetParam().from).substr(0, 2);
        r.dateTo = std::string(GetParam().to).substr(6, 4) + std::string(GetParam().to).substr(3, 2) +
                   std::string(GetParam().to).substr(0, 2);
    }
    const auto got = build(r);
    ASSERT_TRUE(got);
    // This has to come before the indexed checks, because an empty report lacks even the heading.
    if (GetParam().numbers.empty()) {
        EXPECT_TRUE(got->empty());
        return;
    }
    // Three blanks follow a closing number and one follows a date, so 8 + 3 and 10 + 1 put "al" in
    // the same column.
    const std::string scope = r.origin == 2 ? "Desde: " + r.closingFrom + "   al " + r.closingTo
                                            : "Desde: " + r.dateFromText + " al " + r.dateToText;
    EXPECT_EQ((*got)[7], pad("  " + scope));
    std::vector<std::string> listed;
    // Column 2 holds the first digit of the date in a document line and a dash in the line that
    // opens the totals, which ends the loop.
    for (std::size_t n = 14; n < got->size() && (*got)[n][2] != '-'; ++n) listed.push_back((*got)[n].substr(13, 8));
    EXPECT_EQ(listed, std::vector<std::string>(GetParam().numbers.begin(), GetParam().numbers.end()));
}

// Both bounds are inclusive, as the equal ones show. In 38 to 39 the document 00000011 of desk 02
// lies between the two listed, so another desk must be passed over without ending the walk.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DocumentsFromHistory,
    ::testing::Values(RangeCase{"Closings38To39", 2, "00000038", "00000039", {"00000010", "00000012"}},
                      RangeCase{"EqualClosings", 2, "00000039", "00000039", {"00000012"}},
                      RangeCase{"ReversedClosings", 2, "00000040", "00000038", {}},
                      RangeCase{"Dates15To16", 3, "15/03/2025", "16/03/2025", {"00000012", "00000013"}},
                      RangeCase{"EqualDates", 3, "14/03/2025", "14/03/2025", {"00000010"}},
                      RangeCase{"EmptyRange", 3, "01/01/2024", "31/01/2024", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Two totals of 60.000.000.000,00 add up whole; a negative total prints its
// magnitude and lowers the sums.
TEST_F(DocumentsReport, SumsBeyondTheFieldPrintWholeAndNegativesWithoutSign) {
    // 60,000,000,000.00 already fills thirteen digits, so the sum of two needs fourteen.
    const Decimal big = money(6000000000000LL);
    station.load(
        "FACTURAS-T",
        headers({{'C', "01", "00000001", "20250316", "        ", big, money(0), money(0), big},
                 {'C', "01", "00000002", "20250316", "        ", big, money(0), money(0), big},
                 {'C', "01", "00000003", "20250316", "        ", money(500), money(0), money(0), money(-500)}}));
    const auto got = build(openDesk("01", 1));
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)[14], docLine("16/03/2025", "00000001", "60,000,000,000.00"));
    EXPECT_EQ((*got)[16], docLine("16/03/2025", "00000003", "5.00"));
    EXPECT_EQ((*got)[18], amountLine("Total Facturaci\xA2n:", "119,999,999,995.00"));
    // The third document has a subtotal of +5.00 but a total of -5.00, so the subtotals rise to
    // 120,000,000,005.00 while the totals drop to 119,999,999,995.00.
    EXPECT_EQ((*got)[22], amountLine("Subtotal..:", "120,000,000,005.00"));
}

// A credit larger than the sale: every amount of the credit carries the minus
// zone, so each sum falls below zero (126,00 - 174,00 = -48,00; 100,00 -
// 150,00 = -50,00; 16,00 - 24,00 = -8,00) and prints without its sign.
TEST_F(DocumentsReport, ANegativeTotalPrintsWithoutSign) {
    station.load(
        "FACTURAS-T",
        headers(
            {{'C', "01", "00000001", "20250316", "        ", money(10000), money(1000), money(1600), money(12600)},
             {'C', "01", "00000002", "20250316", "        ", money(-15000), money(0), money(-2400), money(-17400)}}));
    auto expected = heading("** Ventas por Docum. de Caja:01   **", {"Caja Abierta", "DOCUMENTOS CANCELADOS"},
                            {"Fecha       Documento            Monto"}, 38);
    append(expected, {docLine("16/03/2025", "00000001", "126.00"), docLine("16/03/2025", "00000002", "174.00")});
    // Service stays at 10.00 because the credit carries none; the other three sums turn negative.
    append(expected, totals("48.00", "50.00", "8.00", "10.00"));
    EXPECT_EQ(build(openDesk("01", 1)), expected);
}

TEST_F(DocumentsReport, NothingListedLeavesAnEmptyFileAndNoDeskChosenIsDesk00) {
    station.load("FACTURAS-T", headers(kOpenDesks));
    // An absent file would not equal an empty vector, so this also demands that the file exists.
    EXPECT_EQ(build(openDesk("00", 1)), std::vector<std::string>{});
    EXPECT_EQ(build(openDesk("03", 5)), std::vector<std::string>{});
}

}  // namespace
}  // namespace ostrel::testing::reports
