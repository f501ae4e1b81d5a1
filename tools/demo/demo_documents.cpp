// The demo's printed documents: the templates of desks 01, 02, 09 and 10
// (Windows-1252 text with CR LF, in DATA\), four paid documents of desk 02
// on table P02 with their lines: cash and card with a customer, foreign
// currency with IGTF, an annulled one, and one with zero-priced dependent
// lines; then two unpaid documents of desk 02 for the payment form,
// 0200000005 on the dine-in table P01 and 0200000006 on the take-away table
// L02. Desk 02's counter (7) is past them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/file_modes.h"
#include "platform/text/cp1252.h"
#include "platform/text/fit.h"
#include "records/facturas_r.h"
#include "records/facturas_t.h"
#include "records/record.h"
#include "tools/demo/demo.h"
#include "tools/demo/demo_amounts.h"
#include "tools/demo/document_parts.h"
#include "tools/demo/startup_parts.h"

namespace tools::demo {

using platform::values::Decimal;
using records::FacturasR;
using records::FacturasT;

namespace {

// Desk 01: 11 header lines, one line per item, 13 footer lines.
const std::vector<std::string> kHeader01 = {
    "|001@036A40",
    "|002RIF: @042A12",
    "@038A40",
    "@041A40",
    "FACTURA: @011A11   FECHA: @002A10 @035A08",
    "CAJERO: @001A30",
    "MESA: @005A06 @006A20 MESONERO: @007A03 @008A15",
    "CLIENTE: @050A12 @051A30",
    "CEDULA: @054A12 TELEFONO: @059A20",
    "DIRECCION: @056A40",
    "----------------------------------------",
};
const std::vector<std::string> kItem01 = {"@103A20 @104N06 @106N14"};
// The spaces inside these strings are part of the layout: writeTemplate keeps them, and they put
// the amounts in one column. Changing a label's length means adjusting its padding.
const std::vector<std::string> kFooter01 = {
    "----------------------------------------",
    "SUBTOTAL                    @031N14",
    "SERVICIO @030N03 %          @032N14",
    "IVA @047N06 %               @043N14",
    "TOTAL                       @033N14",
    "@090A16 @085A17",
    "@091A16 @086A17",
    "@092A16 @087A17",
    "IGTF                        @095N14",
    "TOTAL CON IGTF              @096N14",
    "DIVISA 1 @049N14 DIVISA 2 @013N14",
    "FORMAS DE PAGO: @071A20",
    "|003",
};

// Desk 02: 12 header lines, two lines per item, 14 footer lines.
const std::vector<std::string> kHeader02 = {
    "|001@004A40",
    "|002@038A40",
    "RIF: @042A12",
    "CAJA @009A02 DOCUMENTO @010A08 (@012A08)",
    "FECHA: @002A10  HORA: @035A08",
    "CAJERO: @001A20",
    "MESA: @005A06 @006A20",
    "MESONERO: @007A03 @008A20",
    "CLIENTE: @050A12",
    "NOMBRE: @076A20@077A20",
    "DIRECCION: @056A40",
    "========================================",
};
const std::vector<std::string> kItem02 = {"@102A10 @103A29", "   @104N06 x @105N12 = @106N14"};
const std::vector<std::string> kFooter02 = {
    "========================================",
    "SUBTOTAL               @031N14",
    "DESCUENTO @019N06 %  RECARGO @020N06 %",
    "SERVICIO @030N03 %     @032N14",
    "EXENTO                 @046N14",
    "IVA @047N06 %          @043N14",
    "TOTAL                  @033N14",
    "@090A16 @085A17",
    "@091A16 @086A17",
    "@092A16 @087A17",
    "IGTF                   @095N14",
    "TOTAL CON IGTF         @096N14",
    "REF @082N14  DIV1 @049N14",
    "|003",
};

// Desk 09: the compact document.
const std::vector<std::string> kHeader09 = {
    "|001@004A40",
    "|002RIF: @042A12",
    "DOCUMENTO @011A11 @002A10",
    "CLIENTE: @051A30",
    "MESA: @005A06 MESONERO: @008A20",
    "CANT / DESCRIPCION               MONTO",
    "----------------------------------------------",
};
// The whole item is one field, so its inner columns are not set in this template, unlike those of
// the other desks.
const std::vector<std::string> kItem09 = {"@101A46"};
const std::vector<std::string> kFooter09 = {
    "----------------------------------------------",
    "TOTAL                         @033N14",
    "@090A16 @085A17",
    "@091A16 @086A17",
    "IGTF                          @095N14",
    "|003",
};

// Desk 10, the pre-bill's format: every field the pre-bill fills, 14 header
// lines, two lines per item, 14 footer lines.
const std::vector<std::string> kHeader10 = {
    "|001@036A40",
    "@038A40",
    "@041A40",
    "RIF: @042A12 EMPRESA @003A01 @004A30",
    "PRECUENTA  FECHA: @002A10 HORA: @035A08",
    "CAJERO: @001A30",
    "MESA: @005A06 @006A20",
    "MESONERO: @007A03 @008A20",
    "CLIENTE: @050A12 @051A30",
    "CEDULA: @054A12 TELEFONO: @059A20",
    "DIRECCION: @056A40",
    "@060A40",
    "@062A40",
    "----------------------------------------",
};
const std::vector<std::string> kItem10 = {"@102A10 @103A29", "@104N06 x @105N12 = @106N14 P@107N12 @108N12 @109N06"};
// The "3%" in the IGTF label is fixed text, while the IVA percentage is a field filled in at
// printing. A different IGTF rate would need this string changed too.
const std::vector<std::string> kFooter10 = {
    "----------------------------------------",
    "SUBTOTAL               @031N14",
    "SERVICIO @030N03 %     @032N14",
    "EXENTO                 @046N14",
    "IVA @047N06 %          @043N14",
    "SUBTOTAL + IVA         @045N14",
    "TOTAL                  @033N14",
    "TOTAL CON IGTF 3%      @022N14",
    "DIVISA 1 CON IGTF      @023N14",
    "DIVISA 1               @049N14",
    "DIVISA 2               @013N14",
    "REFERENCIA             @082N14",
    "DOC @048A02@034A05",
    "|003",
};

// One document line in whole numbers: 1500 thousandths is a quantity of 1.500, 5000 cents a price
// of 50.00, and a tax rate of 1600 means 16.00 %. A rate of 0 makes the line exempt. groupFlag is
// 1 on the zero-priced lines that depend on the product above them.
struct Line {
    std::string_view product, description;
    std::int64_t quantityThousandths, priceCents, taxRateCents;
    int groupFlag = 0;
};

constexpr std::int64_t kServicePercent = 10;

// A document as listed in addDocumentData. The number has eight digits and no desk; header() and
// line() supply desk 02. The list fills these members by position, so a new member belongs at the
// end, with a default, or the existing entries shift. The last two defaults suit the dine-in
// documents on P02, and just the entries that differ spell them out.
struct Document {
    std::string_view number;
    char status;
    std::string_view customer;
    std::string_view time;
    std::vector<Line> lines;
    std::vector<DemoPayment> payments;
    std::string_view table = "P02";
    std::int64_t servicePercent = kServicePercent;
};

// Builds the header record from sums the caller has already made over the document's lines, all in
// cents. Service and total are worked out here, so they always follow from those sums.
std::string header(const DemoOptions& options, const Document& d, std::int64_t subtotal, std::int64_t tax,
                   std::int64_t exempt) {
    records::Record<FacturasT> r;
    const std::string id = "02" + std::string(d.number);
    r.setCode(FacturasT::issuingDesk, "02");
    r.setCode(FacturasT::documentNumber, d.number);
    // Key 1 joins date, desk and number into one text: "20261214" and "0200000001" give
    // "202612140200000001". The date comes first, so the key orders documents by day, then desk,
    // then number.
    r.setKey(1, options.date + id);
    r.setCode(FacturasT::waiterCode, "002");
    r.setDate(FacturasT::waiterDate, options.date);
    r.setText(FacturasT::tableCode, d.table);
    r.setDate(FacturasT::documentDate, options.date);
    r.setText(FacturasT::customerCode, d.customer);
    r.setText(FacturasT::customerDate, options.date);
    r.setText(FacturasT::fiscalNumber, "00000000");
    r.setText(FacturasT::closingNumber, "00000000");
    // Service is taken on the subtotal before tax, and tax is not charged on the service. For
    // 00000001, a subtotal of 7000 gives 700 of service, and with 1120 of tax the total is 8820.
    // The division drops any fraction of a cent.
    const std::int64_t service = subtotal * d.servicePercent / 100;
    const std::int64_t total = subtotal + service + tax;
    r.move(FacturasT::subtotal, cents(subtotal));
    r.move(FacturasT::service, cents(service));
    r.move(FacturasT::tax, cents(tax));
    r.move(FacturasT::total, cents(total));
    r.move(FacturasT::exemptBase, cents(exempt));
    r.move(FacturasT::servicePercentage, Decimal{d.servicePercent, 0});
    // setPayments gets the record as well as the payments, and what it returns is stored as the
    // amount received.
    r.move(FacturasT::amountReceived, cents(setPayments(r, d.payments)));
    r.setText(FacturasT::documentTime, d.time);
    r.setDigit(FacturasT::decreePaymentForm, 0);
    // The header carries 16.00 % whatever its lines say; 00000002 has it too, although its juice
    // is exempt. The rate of a single line is in the line record.
    r.move(FacturasT::appliedTaxRate, cents(1600));
    r.move(FacturasT::referenceValue, cents(4000));
    r.move(FacturasT::currency2Factor, cents(110));
    r.move(FacturasT::discountPercentage, cents(0));
    r.move(FacturasT::surchargePercentage, cents(0));
    // The status is one character, so it is put straight into its byte.
    r.mutableBytes()[FacturasT::status.offset] = d.status;
    return std::string(r.bytes());
}

// Builds one line record. `number` counts from 1 within the document and serves as both the
// document's and the table's line number. The product code and the date are repeated in the fields
// of the other keys, and those copies must stay equal to the first or the indexes would disagree.
std::string line(const DemoOptions& options, const Document& d, const Line& l, int number) {
    records::Record<FacturasR> r;
    char lineNumber[12];
    // Pads to three digits, 1 becoming "001"; the buffer has room for any int.
    std::snprintf(lineNumber, sizeof lineNumber, "%03d", number);
    r.setCode(FacturasR::issuingDesk, "02");
    r.setCode(FacturasR::documentNumber, d.number);
    r.setCode(FacturasR::lineNumber, lineNumber);
    r.setText(FacturasR::tableCode, d.table);
    r.setCode(FacturasR::tableLineNumber, lineNumber);
    r.setText(FacturasR::productCode, l.product);
    r.setText(FacturasR::productKey4, l.product);
    r.setDate(FacturasR::issueDate, options.date);
    r.setDate(FacturasR::issueDateKey5, options.date);
    r.setText(FacturasR::productKey5, l.product);
    r.setText(FacturasR::description, l.description);
    const Decimal quantity{l.quantityThousandths, 3};
    const Decimal price = cents(l.priceCents);
    r.move(FacturasR::quantity, quantity);
    r.move(FacturasR::unitPrice, price);
    // Decimal arithmetic on the same figures the caller sums in whole cents: 1.500 at 50.00 is
    // 75.00 here and 7500 there. The two agree as long as quantity times price comes to whole
    // cents, as it does for each line listed below.
    r.move(FacturasR::lineAmount, price * quantity);
    r.move(FacturasR::taxRate, cents(l.taxRateCents));
    // The list price includes tax, unlike the unit price: 3000 at 16 % gives 3480. With a rate of
    // 0 the two are equal.
    r.move(FacturasR::listPrice, cents(l.priceCents + l.priceCents * l.taxRateCents / 10000));
    r.setDigit(FacturasR::groupFlag, l.groupFlag);
    r.setDigit(FacturasR::priceNumber, 1);
    return std::string(r.bytes());
}

}  // namespace

// Turns the error code of the folder call into an exception, so callers need no check of their
// own.
void makeFolder(const std::filesystem::path& folder) {
    std::error_code why;
    if (!platform::files::makeStationFolders(folder, why))
        throw std::runtime_error("no se pudo crear la carpeta " + folder.string() + ": " + why.message());
}

void writeTemplate(const std::filesystem::path& folder, const std::string& name,
                   const std::vector<std::string>& lines) {
    std::string bytes;
    // Each line is converted from UTF-8 on its own and ended with CR LF, the last one included.
    // The strings must therefore hold no line ends themselves.
    for (const auto& line : lines) bytes += platform::text::cp(line) + "\r\n";
    std::error_code why;
    if (!platform::files::writeStationFile(folder / name, bytes, why))
        throw std::runtime_error("no se pudo escribir el formato " + name + ": " + why.message());
}

// Writes the templates first, then works out the documents and stores them. The two digits in a
// template's name are its desk, and each desk has three files: header, item lines and footer.
void addDocumentData(const DemoOptions& options, const platform::data::DataContext& data) {
    const std::filesystem::path folder = options.workdir / "DATA";
    makeFolder(folder);
    writeTemplate(folder, "ENCABEZAD01.TXT", kHeader01);
    writeTemplate(folder, "RENGLONES01.TXT", kItem01);
    writeTemplate(folder, "PIEPAGINA01.TXT", kFooter01);
    writeTemplate(folder, "ENCABEZAD02.TXT", kHeader02);
    writeTemplate(folder, "RENGLONES02.TXT", kItem02);
    writeTemplate(folder, "PIEPAGINA02.TXT", kFooter02);
    writeTemplate(folder, "ENCABEZAD09.TXT", kHeader09);
    writeTemplate(folder, "RENGLONES09.TXT", kItem09);
    writeTemplate(folder, "PIEPAGINA09.TXT", kFooter09);
    writeTemplate(folder, "ENCABEZAD10.TXT", kHeader10);
    writeTemplate(folder, "RENGLONES10.TXT", kItem10);
    writeTemplate(folder, "PIEPAGINA10.TXT", kFooter10);

    // The payments of each document that has them add up to the total header() will work out, so a
    // change to a price, quantity or rate must be carried into them. In 00000002, 7500 and 18000
    // make 25500; service of 2550 and tax of 1200 bring it to 29250, the amount paid. The 878
    // beside it is 3 % of that, 877.5, rounded up.
    const std::vector<Document> documents = {
        {"00000001",
         FacturasT::paid,
         kDemoDocumentCustomer,
         "12300000",
         {{"HAMB01", "HAMBURGUESA CLASICA", 2000, 3000, 1600}, {"REF01", "REFRESCO 355 ML", 1000, 1000, 1600}},
         {{1, "001", 5000}, {3, "003", 3820}}},
        {"00000002",
         FacturasT::paid,
         kDemoDocumentCustomer,
         "13154500",
         {{"PAR01", "PARRILLA MIXTA", 1500, 5000, 1600}, {"JUG01", "JUGO NATURAL", 12000, 1500, 0}},
         {{7, "007", 29250, 300, 878}}},
        {"00000003",
         FacturasT::annulled,
         kDemoDocumentCustomer,
         "14001000",
         {{"CAF01", "CAFE MARRON", 1000, 1500, 1600}},
         {{1, "001", 1890}}},
        {"00000004",
         FacturasT::paid,
         "",
         "15203000",
         {{"PAS01", "PASTICHO", 1000, 1800, 1600},
          {"CEBOLLA", "SIN CEBOLLA", 1000, 0, 0, 1},
          {"QUESO", "EXTRA QUESO", 1000, 0, 0, 1}},
         {{4, "004", 2268}}},
        {"00000005",
         FacturasT::issuedUnpaid,
         kDemoDocumentCustomer,
         "16100000",
         {{"PAR01", "PARRILLA MIXTA", 1000, 5000, 1600}, {"JUG01", "JUGO NATURAL", 2000, 1500, 1600}},
         {},
         "P01"},
        {"00000006",
         FacturasT::issuedUnpaid,
         "",
         "16300000",
         {{"HAMB01", "HAMBURGUESA CLASICA", 1000, 3000, 1600}, {"REF01", "REFRESCO 355 ML", 1000, 1000, 1600}},
         {},
         "L02",
         0},
    };
    std::vector<std::string> headers;
    std::vector<std::string> lines;
    for (const auto& d : documents) {
        // The sums and the line number start afresh for each document.
        std::int64_t subtotal = 0, tax = 0, exempt = 0;
        int number = 1;
        for (const auto& l : d.lines) {
            // Thousandths times cents, brought back to cents: 1500 * 5000 / 1000 is 7500.
            // Multiplying before dividing keeps the fraction of the quantity.
            const std::int64_t amount = l.priceCents * l.quantityThousandths / 1000;
            subtotal += amount;
            tax += amount * l.taxRateCents / 10000;
            // An exempt amount counts in the subtotal as well; this sum just tells how much of it
            // bears no tax. The zero-priced lines pass here too and add nothing.
            if (l.taxRateCents == 0) exempt += amount;
            lines.push_back(line(options, d, l, number++));
        }
        // The header comes after the loop over the lines because it needs their finished sums.
        headers.push_back(header(options, d, subtotal, tax, exempt));
    }
    startup::writeRecords(data, FacturasT::file, headers);
    startup::writeRecords(data, FacturasR::file, lines);
}

}  // namespace tools::demo
