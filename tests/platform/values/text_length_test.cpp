// Significant length rules and the joining of command lines.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/fit.h"
#include "platform/values/text_length.h"

namespace {

using platform::text::fit;

using namespace platform::values;

TEST(TextLength, FolderOfNineMeasuresNineByEveryRule) {
    const std::string folder = fit("C:\\FOTOS\\", 80);
    EXPECT_EQ(tamanoCampo(folder), 9);
    EXPECT_EQ(tamanoComando(fit("C:\\FOTOS\\", 120)), 9);
    EXPECT_EQ(tamanoVariable("C:\\FOTOS\\   "), 9);

    // The picture name goes after the folder: TAMANO-CAMPO is the measure + 1.
    std::string campo = folder;
    writeAtPosition(campo, static_cast<std::size_t>(tamanoCampo(campo)) + 1, "LOGO256.BMP");
    EXPECT_EQ(campo, fit("C:\\FOTOS\\LOGO256.BMP", 80));
}

TEST(TextLength, InnerBlanksMeasureShort) {
    // One blank inside: the non-blank rule loses it, the pair rule keeps it.
    EXPECT_EQ(tamanoCampo("C:\\MIS FOTOS\\"), 12);
    EXPECT_EQ(tamanoComando("C:\\MIS FOTOS\\"), 13);
    // Single blanks count with the pair rule; two blanks in a row lose one.
    EXPECT_EQ(tamanoComando(fit("PRINT /D:LPT1", 120)), 13);
    EXPECT_EQ(tamanoComando("PRINT  /D:LPT1"), 13);
    EXPECT_EQ(tamanoComando("A    B"), 3);
}

TEST(TextLength, BlankTextsAndTheLastPosition) {
    EXPECT_EQ(tamanoCampo(""), 0);
    EXPECT_EQ(tamanoComando(std::string(120, ' ')), 0);
    EXPECT_EQ(tamanoVariable("            "), 0);
    EXPECT_EQ(tamanoVariable("ABCDEFGHIJKL"), 12);
    EXPECT_EQ(tamanoVariable("ABCDEFGHIJK "), 11);
    // Position 11 counts through its neighbour, position 12 by its own character.
    EXPECT_EQ(tamanoVariable("           X"), 2);
    // Only the rule's width is measured; position 12 ignores the 13th character.
    EXPECT_EQ(tamanoVariable("ABCDEFGHIJK MNO"), 11);
    EXPECT_EQ(tamanoCampo(std::string(100, 'X')), 80);
}

TEST(TextLength, StoresTheLengthAsDigits) {
    std::string two = "XX", three = "XXX";
    storeLength(two, 9);
    storeLength(three, 120);
    EXPECT_EQ(two, "09");
    EXPECT_EQ(three, "120");
    storeLength(two, 123);
    EXPECT_EQ(two, "23");
}

TEST(CommandLineJoin, BeforeFileAndAfter) {
    const std::string file = "DOCUMENTOS\\01-00000001.TXT";
    ASSERT_EQ(file.size(), 26u);

    CommandLine line(240);
    EXPECT_EQ(line.addMeasured(fit("PRINT /D:LPT1", 120)), 13);
    line.addWhole(file);
    EXPECT_EQ(line.addMeasured(fit("/B", 120)), 2);
    EXPECT_EQ(line.text(), fit("PRINT /D:LPT1 " + file + " /B", 240));

    CommandLine noAfter(240);
    noAfter.addMeasured(fit("PRINT /D:LPT1", 120));
    noAfter.addWhole(file);
    EXPECT_EQ(noAfter.addMeasured(std::string(120, ' ')), 0);
    EXPECT_EQ(noAfter.text(), fit("PRINT /D:LPT1 " + file, 240));
}

TEST(CommandLineJoin, BlankFirstPartPutsTheNextAtPositionTwo) {
    CommandLine line(40);
    EXPECT_EQ(line.addMeasured(std::string(120, ' ')), 0);
    line.addWhole("REPORTES\\OPERACIONES.TXT");
    EXPECT_EQ(line.text(), fit(" REPORTES\\OPERACIONES.TXT", 40));
}

TEST(CommandLineJoin, NeverWritesPastTheEnd) {
    CommandLine line(20);
    line.addMeasured(fit("COPY /B", 120));
    line.addWhole("DOCUMENTOS\\01-00000001.TXT");
    line.addMeasured("LPT1");
    EXPECT_EQ(line.text(), "COPY /B DOCUMENTOS\\0");
    EXPECT_EQ(line.text().size(), 20u);

    std::string campo = fit("C:\\FOTOS\\", 12);
    writeAtPosition(campo, 10, "LOGO256.BMP");
    EXPECT_EQ(campo, "C:\\FOTOS\\LOG");
    writeAtPosition(campo, 13, "X");  // past the end: nothing
    writeAtPosition(campo, 0, "X");
    EXPECT_EQ(campo, "C:\\FOTOS\\LOG");
}

}  // namespace
