// frmGenerarFactura over the demo restaurant: desk 02's document copied under
// desk 01's next number byte for byte and printed by desk 01's printer; a copy
// under the fiscal desk 03 printed on the stand-in with its fiscal number;
// each refusal with its message and the counter unchanged.
#include <gtest/gtest.h>

#include <ostream>

#include "forms/common/counters.h"
#include "records/items/customers.h"
#include "records/items/order_entry.h"
#include "records/items/startup.h"
#include "tests/forms/fiscal/fiscal_fixture.h"
#include "tests/support/case_name.h"

namespace {

using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;
namespace items = records::items;

// Runs frmGenerarFactura directly, so the base's print and its driver setting play no part in the
// copy.
struct CopyStation : FiscalStation {
    // The station at desk 02 whose fiscal desk is `fiscalDesk`.
    explicit CopyStation(std::string_view fiscalDesk = "01") {
        // The base constructor has already loaded desk 03 as the session's desk; this replaces it
        // with desk 02. Bytes 49 and 50 name the fiscal desk. Only the session item changes, the
        // CAJAS file keeps its record.
        std::string desk = *station.find("CAJAS", "02");
        desk.replace(49, 2, fiscalDesk);
        station.item(items::kReg07Par).set(desk);
    }
    // The source is handed over in an item, not typed, so the script holds nothing but the answers
    // to message boxes.
    ostrel::testing::StationRun copy(std::string_view source, int messages = 0) {
        station.item(items::kReferencia07).set(source);
        std::string answers;
        for (int i = 0; i < messages; ++i) answers += "answer ok\n";
        return station.run(answers, "frmGenerarFactura");
    }
    // The number the desk will give next: once 01-00000002 has been used it reads 00000003.
    std::string counter(int desk) {
        return forms::common::peekCounter(station.data(), forms::common::CounterKind::Document, desk);
    }
};

TEST(GenerateInvoice, CopiesDesk02sDocumentUnderDesk01ByteForByteAndPrintsIt) {
    CopyStation s;
    const auto run = s.copy("0200000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    // The copy may differ from its source in three places only: the new id at bytes 1 and 19, and
    // the source's id at byte 670.
    std::string expected = *s.station.find("FACTURAS-T", "0200000001");
    expected.replace(1, 10, "0100000002");
    expected.replace(19, 10, "0100000002");
    expected.replace(670, 10, "0200000001");
    EXPECT_EQ(*s.station.find("FACTURAS-T", "0100000002"), expected);
    // A line carries the document's id once, at byte 1, and its key is that id followed by a
    // three-digit line number.
    for (const char* n : {"001", "002"}) {
        std::string line = *s.station.find("FACTURAS-R", std::string("0200000001") + n);
        line.replace(1, 10, "0100000002");
        EXPECT_EQ(*s.station.find("FACTURAS-R", std::string("0100000002") + n), line) << n;
    }
    EXPECT_EQ(s.counter(1), "00000003");
    // The form leaves the new document's id in this item as well as in the files.
    EXPECT_EQ(s.station.item(items::kDocumentoFiscal).text(), "0100000002");
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRDOCUMENTO"), std::string::npos) << run.transcript;
    EXPECT_FALSE(s.document("01-00000002.TXT").empty());
}

TEST(GenerateInvoice, ACopyForTheFiscalDeskIsPrintedOnItsPrinterWithItsNumber) {
    CopyStation s("03");
    s.ownPrinter();
    std::string desk(s.station.item(items::kReg07Par).view());
    // Changed in the session's desk item, so it has to follow the constructor, which sets that
    // item, and come before the copy.
    desk[164] = '1';  // this station reads the fiscal number back
    s.station.item(items::kReg07Par).set(desk);
    const auto run = s.copy("0200000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_NE(run.transcript.find("open FRMIMPRIMIRBIXOLON"), std::string::npos) << run.transcript;
    // The copy is desk 03's number 1. Bixolon's send has four blanks after the program, as DT230's
    // has.
    EXPECT_EQ(s.commands().front(), "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst");
    EXPECT_EQ(s.station.find("FACTURAS-T", "0300000001")->substr(88, 8), "00000001");
    EXPECT_NE(s.journal(s.station.workdir().station()).find("cerrado FACTURA 00000001"), std::string::npos);
}

struct GenerateInvoiceRefusalsCase {
    const char* name;
    const char* fiscalDesk;
    const char* source;
    const char* text;
    // True when the message has style 16, false for style 48.
    bool stop;
};
// The first three rows are refused because of the desks and have the stop style; the last two
// because of the source document. In the first row the fiscal desk is the station's own desk 02,
// while in the third only the source belongs to the fiscal desk 01.
const GenerateInvoiceRefusalsCase kGenerateInvoiceRefusalsCases[] = {
    {"station of the fiscal desk", "02", "0200000001", "Caja del documento es la misma que la caja fiscal!", true},
    {"fiscal desk without counter", "10", "0200000001", "Caja 10 no tiene consecutivo de documentos!", true},
    {"source of the fiscal desk", "01", "0100000001", "Caja del documento es la misma que la caja fiscal!", true},
    {"source missing", "01", "0200000099", "Documento Original no se encuentra!", false},
    {"source annulled", "01", "0200000003", "Documento anulado, no se genera factura!", false},
};

void PrintTo(const GenerateInvoiceRefusalsCase& c, std::ostream* os) { *os << c.name; }

class GenerateInvoiceRefusals : public ::testing::TestWithParam<GenerateInvoiceRefusalsCase> {};

TEST_P(GenerateInvoiceRefusals, LeaveTheCounterAndTheFilesAsTheyWere) {
    const GenerateInvoiceRefusalsCase& c = GetParam();
    CopyStation s(c.fiscalDesk);
    // Desk 01's counter is watched in each row, even where the fiscal desk is 02 or 10.
    const std::string before = s.counter(1);
    const auto run = s.copy(c.source, 1);
    EXPECT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    const std::string shown = std::string("message style=") + (c.stop ? "16" : "48") + " title=\"QV\" text=\"" +
                              c.text + "\"";
    EXPECT_NE(run.transcript.find(shown), std::string::npos) << run.transcript;
    EXPECT_EQ(s.counter(1), before);
    // This is the id a successful copy for desk 01 would have taken.
    EXPECT_FALSE(s.station.find("FACTURAS-T", "0100000002"));
}

INSTANTIATE_TEST_SUITE_P(GenerateInvoice, GenerateInvoiceRefusals, ::testing::ValuesIn(kGenerateInvoiceRefusalsCases),
                         ostrel::testing::CaseNamer());

TEST(GenerateInvoice, ADocumentCopiedOnceIsNotCopiedAgain) {
    // A document copied once is not copied again.
    CopyStation s;
    ASSERT_EQ(s.copy("0200000001").exitStatus, 0);
    // Runs on the same station, so the first copy is still on file. The refusal names that copy
    // with a dash after the desk, and the counter must have moved only once, from 2 to 3.
    const auto again = s.copy("0200000001", 1);
    EXPECT_NE(again.transcript.find(messageLine("QV", "Documento ya tiene factura fiscal 01-00000002!")),
              std::string::npos)
        << again.transcript;
    EXPECT_EQ(s.counter(1), "00000003");
}

TEST(GenerateInvoice, ANumberAlreadyTakenBurnsNothingElse) {
    CopyStation s;
    // Desk 02's second document is planted under the id the next copy would get, so the clash is
    // met with a header that differs from the source's.
    std::string taken = *s.station.find("FACTURAS-T", "0200000002");
    taken.replace(1, 10, "0100000002");
    s.station.put("FACTURAS-T", taken);
    const auto run = s.copy("0200000001", 1);
    EXPECT_NE(run.transcript.find(messageLine("QV", "Documento 01-00000002 ya existe! Revise consecutivos.")),
              std::string::npos)
        << run.transcript;
    // The planted header must be untouched, and the missing first line shows that the refusal came
    // before any line was written under the taken number.
    EXPECT_EQ(*s.station.find("FACTURAS-T", "0100000002"), taken);
    EXPECT_FALSE(s.station.find("FACTURAS-R", "0100000002001"));
}

}  // namespace
