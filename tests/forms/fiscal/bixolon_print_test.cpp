// frmImprimirBixolon over the demo's fiscal desk 03, opened by the test
// caller, the fiscal printer stand-in answering in process: the command files
// byte for byte, the command lines, the printer's journal and the fiscal
// number read back into the header.
#include <gtest/gtest.h>

#include "tests/forms/fiscal/fiscal_fixture.h"

namespace {

using ostrel::testing::FiscalStation;
using ostrel::testing::messageLine;

class BixolonPrint : public ::testing::Test, public FiscalStation {};

TEST_F(BixolonPrint, InvoiceIsSentPaidAndGetsThePrintersNumber) {
    addInvoice();
    ownPrinter();
    const auto run = print("0300000001");
    ASSERT_EQ(run.exitStatus, 0) << run.diagnostics << run.transcript;
    EXPECT_EQ(document("03-00000001.FAC"), golden("03-00000001.FAC"));
    EXPECT_EQ(document("03-00000001.PAG"), golden("03-00000001.PAG"));
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\03-00000001.FAC) > x.lst",
                              "BIXOLON.EXE    SendFileCmd(DOCUMENTOS\\03-00000001.PAG) > x.lst",
                              "DELS1.BAT",
                              "BIXOLON.EXE UploadStatusCmd(S1) > x.lst",
                              "BUSCARS1.BAT",
                          }));
    EXPECT_EQ(journal(station.workdir().station()), golden("invoice_journal.txt"));
    const std::string header = *station.find("FACTURAS-T", "0300000001");
    EXPECT_EQ(header.substr(88, 8), "00000001");
    EXPECT_EQ(header.substr(650, 20), "Z1B00000010001      ");
}

}  // namespace
