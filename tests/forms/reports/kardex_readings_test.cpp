// The kardex read both ways (kardex_figures.h) writes the same bytes: each
// product's own walk, and one reading of each file in the order it stores
// them, over products whose lines and movements are stored out of key order
// and mix every status and odd date the walk treats on its own (blank dates,
// a date below "00000000", lines past the end, annulled lines and headers,
// missing headers, lines of a product not on file, kinds other than 31 and
// 32, negative quantities), for periods of each shape.
#include <ostream>
#include <string>
#include <vector>

#include "forms/common/date_box.h"
#include "forms/reports/kardex_report.h"
#include "records/detalles.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/productos.h"
#include "tests/forms/reports/report_fixture.h"

namespace ostrel::testing::reports {
namespace {

using forms::reports::KardexReading;
using forms::reports::KardexRequest;
using platform::values::Decimal;
using records::Detalles;
using records::FacturasR;
using records::FacturasT;
using records::Productos;

// Codes of the lines: the last is on no product record.
const char* const kCodes[] = {"P1", "P2", "p3", "P4", "X9"};
// Dates of the lines, in no order: the period's edges, both sides of it, a
// blank date and a date below the first real one.
const char* const kDates[] = {"20250316", "20250301", "        ", "20250317", "20250310",
                              "20250309", "20250401", "0000000 ", "20250312", "20250316"};

std::string readingProduct(char status, std::string_view code, std::string_view name, std::string_view group) {
    records::Record<Productos> r;
    r.mutableBytes()[0] = status;
    r.setText(Productos::productCode, code);
    r.setText(Productos::productName, name);
    r.setText(Productos::groupCode, group);
    return std::string(r.bytes());
}

std::string documentNumber(int n) {
    std::string digits = std::to_string(n);
    return std::string(8 - digits.size(), '0') + digits;
}

// Line n of document n / 3, open or history: every seventh annulled; the quantity varies.
std::string line(int n) {
    records::Record<FacturasR> r;
    r.mutableBytes()[0] = n % 7 == 3 ? 'A' : ' ';
    r.setCode(FacturasR::issuingDesk, "01");
    r.setCode(FacturasR::documentNumber, documentNumber(n / 3));
    r.setCode(FacturasR::lineNumber, "00" + std::to_string(n % 3));
    const char* code = kCodes[(n * 3) % 5];
    r.setText(FacturasR::productCode, code);
    r.setText(FacturasR::productKey4, code);
    r.setDate(FacturasR::issueDate, kDates[(n * 7) % 10]);
    r.move(FacturasR::quantity, Decimal{250 * (n % 9 + 1), 3});
    return std::string(r.bytes());
}

// Document n's header: every fifth annulled, every fourth missing.
std::vector<std::string> readingHeaders(int documents) {
    std::vector<std::string> out;
    for (int n = 0; n < documents; ++n) {
        if (n % 4 == 2) continue;
        records::Record<FacturasT> r;
        r.mutableBytes()[0] = n % 5 == 1 ? 'A' : 'C';
        r.setCode(FacturasT::issuingDesk, "01");
        r.setCode(FacturasT::documentNumber, documentNumber(n));
        out.emplace_back(r.bytes());
    }
    return out;
}

// Movement n: kinds 31, 32 and 33, every sixth annulled, some negative.
std::string readingMovement(int n) {
    static const char* const kinds[] = {"31", "32", "33", "32", "31"};
    records::Record<Detalles> r;
    r.mutableBytes()[0] = n % 6 == 4 ? 'A' : ' ';
    r.mutableBytes()[1] = kinds[n % 5][0];
    r.mutableBytes()[2] = kinds[n % 5][1];
    r.setText(Detalles::key0Rest, std::to_string(n));
    r.setText(Detalles::productCode, kCodes[(n * 2) % 5]);
    r.setDate(Detalles::movementDate, kDates[(n * 3) % 10]);
    r.move(Detalles::quantity, Decimal{(n % 4 == 1 ? -1 : 1) * 500 * (n % 5 + 1), 3});
    return std::string(r.bytes());
}

struct ReadingCase {
    const char* name;
    const char* from;
    const char* to;
    int order = 0;
    const char* rangeFrom = "";
    const char* rangeTo = "";
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class KardexReadings : public ReportFixture, public ::testing::WithParamInterface<ReadingCase> {
protected:
    KardexReadings() {
        station.load("PRODUCTOS", {readingProduct(' ', "P1", "UNO", "G1"), readingProduct('A', "P2", "DOS", "G2"),
                                   readingProduct(' ', "p3", "tres", "G1"), readingProduct(' ', "P4", "CUATRO", "G2")});
        std::vector<std::string> open, history, movements;
        for (int n = 0; n < 60; ++n) open.push_back(line(n));
        for (int n = 0; n < 150; ++n) history.push_back(line(n));
        for (int n = 0; n < 80; ++n) movements.push_back(readingMovement(n));
        station.load("FACTURAS-R", open);
        station.load("FACTURAS-T", readingHeaders(20));
        station.load("HISTORICO-R", history);
        station.load("HISTORICO-T", readingHeaders(50));
        station.load("DETALLES", movements);
    }

    std::optional<std::vector<std::string>> build(KardexReading reading) {
        const ReadingCase& c = GetParam();
        KardexRequest r;
        r.dateFromText = c.from;
        r.dateToText = c.to;
        r.dateFrom = forms::common::boxDate(r.dateFromText);
        r.dateTo = forms::common::boxDate(r.dateToText);
        r.order = c.order;
        r.rangeFrom = c.rangeFrom;
        r.rangeTo = c.rangeTo;
        if (!forms::reports::buildKardexReport(station.context(), r, reading)) return std::nullopt;
        return lines("OPERACIONES");
    }
};

TEST_P(KardexReadings, OneReadingOfEachFileWritesWhatEachProductsWalkWrites) {
    const auto walked = build(KardexReading::EachProduct);
    ASSERT_TRUE(walked);
    ASSERT_GT(walked->size(), 13u);
    EXPECT_EQ(build(KardexReading::OnePass), walked);
    EXPECT_EQ(build(KardexReading::Chosen), walked);
}

INSTANTIATE_TEST_SUITE_P(Periods, KardexReadings,
                         ::testing::Values(ReadingCase{"Period", "10/03/2025", "16/03/2025"},
                                           ReadingCase{"OneDay", "16/03/2025", "16/03/2025"},
                                           ReadingCase{"BeforeEveryDate", "01/01/2020", "31/01/2020"},
                                           ReadingCase{"AfterEveryDate", "01/01/2026", "31/12/2026"},
                                           ReadingCase{"BlankStart", "", "16/03/2025"},
                                           ReadingCase{"BlankEnd", "10/03/2025", ""}, ReadingCase{"BothBlank", "", ""},
                                           ReadingCase{"Reversed", "17/03/2025", "09/03/2025"},
                                           ReadingCase{"CodeRange", "10/03/2025", "16/03/2025", 1, "P2", "P4"},
                                           ReadingCase{"GroupOrder", "01/03/2025", "31/03/2025", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ostrel::testing::reports
