// Pictures of forms, offscreen: a live form as it stands, and a real
// definition built without its program.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <QColor>
#include <QImage>

#include "formdefs/embedded.h"
#include "platform/forms/catalog.h"
#include "platform/paths/paths.h"
#include "platform/qt/snapshot.h"
#include "test_form.h"
#include "tests/support/case_name.h"
#include "tools/demo/startup_parts.h"

namespace {

using namespace platform::forms;

// Takes one picture of the topmost form at the first wait, then stops the run.
class SnapshotOnce : public InputSource {
public:
    explicit SnapshotOnce(std::string path) : path_(std::move(path)) {}
    bool waitForInput(Runtime& runtime) override {
        ok = platform::qt::snapshotForm(*runtime.topmost(), path_, error);
        return false;
    }
    bool ok = false;
    std::string error;

private:
    std::string path_;
};

TEST(Snapshot, LiveFormAtDefinitionSizeWithItsColoursAndNoPictureForAMissingFile) {
    ostrel::testing::WindowFixture f;
    const std::string path = (f.workdir.path() / "fotos" / "ventana.png").string();
    SnapshotOnce input(path);
    f.runtime->run(input);  // Opened ran: two-line caption, missing picture (a failed call)
    ASSERT_TRUE(input.ok) << input.error;

    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(320, 240));
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    EXPECT_EQ(QColor(image.pixel(315, 5)), QColor(0, 255, 255)) << "form back colour";
    EXPECT_EQ(QColor(image.pixel(11, 11)), QColor(255, 0, 0)) << "label back colour";
    EXPECT_EQ(QColor(image.pixel(160, 30)), QColor(0, 255, 255)) << "an image without picture draws nothing";
}

// Every definition of the system.
Catalog systemCatalog() {
    std::vector<SourceFile> files;
    for (const auto& file : formdefs::files())
        if (file.name) files.push_back({file.name, file.text()});
    return Catalog::fromFiles(files);
}

TEST(Snapshot, RealDefinitionWithoutItsProgram) {
    const Catalog catalog = systemCatalog();

    ostrel::testing::TempWorkdir workdir;
    const std::string path = (workdir.path() / "acceso.png").string();
    std::string error;
    ASSERT_TRUE(platform::qt::screenshotForm(catalog, "FRMACCESO", path, error, workdir.path())) << error;
    const QImage image(QString::fromStdString(path));
    EXPECT_EQ(image.size(), QSize(498, 386));

    EXPECT_FALSE(platform::qt::screenshotForm(catalog, "frmNoExiste", path, error, workdir.path()));
    EXPECT_NE(error.find("frmNoExiste"), std::string::npos) << error;
}

// A picture named only in the definition shows when the working folder's
// picture folder holds it; a button without colours of its own has the
// system's button face, not the form's colour.
TEST(Snapshot, DesignPictureAndButtonFace) {
    ostrel::testing::TempWorkdir workdir;
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString(workdir.file("IMAGENES/MARCA.BMP").string()), "BMP"));
    const FormDef def = [] {
        Catalog c;
        c.addJson(R"({"form": "frmFoto", "width": 120, "height": 60, "backColor": "#00FFFF", "controls": [
            {"name": "imgMarca", "kind": "image", "id": "0x07000002", "left": 0, "top": 0, "width": 40, "height": 40,
             "picture": "marca.bmp"},
            {"name": "btnSalir", "kind": "commandButton", "id": "0x07000003", "left": 60, "top": 0, "width": 60,
             "height": 60}]})",
                  "frmFoto.json");
        return *c.find("frmFoto");
    }();
    const std::string path = (workdir.path() / "foto.png").string();
    std::string error;
    ASSERT_TRUE(platform::qt::screenshotDefinition(def, path, error, workdir.path())) << error;
    const QImage image(QString::fromStdString(path));
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(255, 0, 0)) << "the designed picture";
    const QColor face(image.pixel(90, 30));
    EXPECT_GT(face.red(), 200) << "button face, not the form's cyan";
    EXPECT_LT(std::abs(face.red() - face.blue()), 16);
}

// Every caption of the order screen's buttons is drawn whole inside its
// button: the dark caption pixels of a three-line caption on a narrow
// button stay within the face, none cut at its top or bottom edge.
TEST(Snapshot, ACaptionWiderThanItsButtonIsDrawnWhole) {
    const Catalog catalog = systemCatalog();
    ostrel::testing::TempWorkdir workdir;
    const std::string path = (workdir.path() / "pedidos.png").string();
    std::string error;
    ASSERT_TRUE(platform::qt::screenshotForm(catalog, "FRMPEDIDOS", path, error, workdir.path())) << error;
    const QImage image(QString::fromStdString(path));
    const FormDef& def = *catalog.find("FRMPEDIDOS");
    for (const auto& control : def.controls) {
        if (control.kind != Kind::CommandButton || control.index != 0 ||
            control.caption.find('\n') == std::string::npos)
            continue;
        SCOPED_TRACE(control.name);
        int top = control.top + control.height, bottom = control.top - 1;
        for (int y = control.top; y < control.top + control.height; ++y)
            for (int x = control.left + 3; x < control.left + control.width - 3; ++x) {
                const QColor c(image.pixel(x, y));
                if (std::max({c.red(), c.green(), c.blue()}) > 90) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_GT(top, control.top + 3);  // inside the face: a clipped caption reaches its edge
        EXPECT_LT(bottom, control.top + control.height - 4);
    }
}

// The seat forms draw the demo's grey background picture under their
// buttons, edge to edge of its image control, over the form's own colour.
class SeatFormPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(SeatFormPictures, DrawTheDemoBackgroundPicture) {
    const char* form = GetParam();
    const Catalog catalog = systemCatalog();
    ostrel::testing::TempWorkdir workdir;
    tools::demo::startup::writePictures(platform::data::StationPaths::make(workdir.path(), "CAJA1"));
    auto grey = [](const QColor& c) { return c.red() == c.green() && c.green() == c.blue() && c.red() >= 0x80; };
    const std::string path = (workdir.path() / "sillas.png").string();
    std::string error;
    ASSERT_TRUE(platform::qt::screenshotForm(catalog, form, path, error, workdir.path())) << error;
    const QImage image(QString::fromStdString(path));
    EXPECT_TRUE(grey(QColor(image.pixel(100, 55)))) << "between the caption and the buttons";
    EXPECT_TRUE(grey(QColor(image.pixel(236, 56)))) << "near the picture's right edge";
}

INSTANTIATE_TEST_SUITE_P(Snapshot, SeatFormPictures, ::testing::Values("FRMSILLAS", "FRMESCOGERSILLA"),
                         ostrel::testing::CaseNamer());

TEST(Snapshot, UnwritablePathIsAnErrorNotACrash) {
    ostrel::testing::WindowFixture f;
    const auto blocker = f.workdir.file("archivo");
    {
        std::FILE* out = std::fopen(blocker.c_str(), "w");
        std::fclose(out);
    }
    SnapshotOnce input((blocker / "ventana.png").string());  // a file stands where the folder should be
    f.runtime->run(input);
    EXPECT_FALSE(input.ok);
    EXPECT_NE(input.error.find("no se pudo escribir"), std::string::npos) << input.error;
}

}  // namespace
