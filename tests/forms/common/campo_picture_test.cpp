// Picture paths in CAMPO: the folder's end that the start form keeps in
// TAMANO-CAMPO, the names later forms write there in turn, a folder too long
// for the name, and a blank background name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "forms/common/campo_picture.h"
#include "platform/items/registry.h"
#include "platform/log/log.h"
#include "platform/text/fit.h"
#include "records/items/startup.h"
#include "tests/support/case_name.h"

namespace {

using platform::text::fit;

using forms::common::backgroundInCampo;
using forms::common::pictureFolderEnd;
using forms::common::pictureInCampo;
namespace items = records::items;

struct FolderCase {
    std::string folder;
    int end;
};

const FolderCase kPictureFolderEndsCases[] = {
    {"IMAGENES\\", 10},
    {"", 1},                     // no folder: names go at the start
    {"MIS IMAGENES\\", 14},      // an inner blank keeps the whole text
    {std::string(80, 'X'), 81},  // no room left at all
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << "folder " << ostrel::testing::blanksSaid(c.folder); }

class PictureFolderEnds : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PictureFolderEnds, FollowsTheFolderTextsLastCharacter) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(pictureFolderEnd(fit(c.folder, 80)), c.end) << c.folder;
}

INSTANTIATE_TEST_SUITE_P(PictureFolderEnd, PictureFolderEnds, ::testing::ValuesIn(kPictureFolderEndsCases),
                         ostrel::testing::CaseNamer());

class CampoPicture : public ::testing::Test {
protected:
    void start(std::string_view folder, std::string_view position) {
        campo.set(folder);
        tamanoCampo.set(position);
    }

    platform::items::Registry registry;
    platform::items::Item campo = registry.bind(items::kCampo);
    platform::items::Item tamanoCampo = registry.bind(items::kTamanoCampo);
};

// Each name replaces the one before it, its blanks covering a longer name's tail.
TEST_F(CampoPicture, NamesGoAfterTheFolderOneAfterAnother) {
    start("IMAGENES\\", "10");
    EXPECT_EQ(pictureInCampo(campo, tamanoCampo, "VISTOBUE.BMP"), fit("IMAGENES\\VISTOBUE.BMP", 80));
    EXPECT_EQ(pictureInCampo(campo, tamanoCampo, "SALIRP.BMP"), fit("IMAGENES\\SALIRP.BMP", 80));
    EXPECT_EQ(campo.view(), fit("IMAGENES\\SALIRP.BMP", 80));
    // A name longer than twelve characters is cut to them.
    EXPECT_EQ(pictureInCampo(campo, tamanoCampo, "FONDO-GRANDE.BMP"), fit("IMAGENES\\FONDO-GRANDE", 80));
}

TEST_F(CampoPicture, ANameNeverRunsPastCampoAndTheCutIsLogged) {
    const std::string longFolder = "C:\\" + std::string(71, 'X') + "\\";
    start(longFolder, "76");
    platform::log::Capture log;
    EXPECT_EQ(pictureInCampo(campo, tamanoCampo, "SALIRP.BMP"), longFolder + "SALIR");
    EXPECT_TRUE(log.contains("SALIRP.BMP")) << log.text();
}

TEST_F(CampoPicture, WithoutAMeasuredFolderNothingIsWritten) {
    // No company at start-up: TAMANO-CAMPO was never set and reads 0.
    campo.set("");
    platform::log::Capture log;
    EXPECT_EQ(pictureInCampo(campo, tamanoCampo, "SALIRP.BMP"), std::string(80, ' '));
    EXPECT_EQ(log.text(), "");
}

TEST_F(CampoPicture, ABlankBackgroundLeavesCampoAndTheImageAlone) {
    start("IMAGENES\\BUSCAR.BMP", "10");
    EXPECT_EQ(backgroundInCampo(campo, tamanoCampo, std::string(50, ' ')), std::nullopt);
    EXPECT_EQ(campo.view(), fit("IMAGENES\\BUSCAR.BMP", 80));
    EXPECT_EQ(backgroundInCampo(campo, tamanoCampo, "FONDO.BMP" + std::string(41, ' ')),
              fit("IMAGENES\\FONDO.BMP", 80));
}

}  // namespace
