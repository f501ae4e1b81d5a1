// Drawing a form into a PNG file.
#include "platform/qt/snapshot.h"
#include "platform/files/file_modes.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/forms/catalog.h"
#include "platform/forms/runtime.h"
#include "platform/qt/application.h"
#include "platform/qt/colours.h"
#include "platform/qt/form_window.h"

namespace platform::qt {

// Renders a form into an image of its definition's size and saves it as PNG. The entry points form
// a chain: a catalog name is resolved to a definition, the definition is built into a temporary
// form, and that form, or a live one passed in directly, is drawn and written. Failures they
// detect come back as false with a text in `error`.
bool snapshotForm(const platform::forms::Form& form, const std::string& pngPath, std::string& error) {
    if (!ensureApplication()) {
        error = "no hay una aplicación de ventanas para dibujar el formulario";
        return false;
    }
    const auto& def = form.def();
    if (def.width <= 0 || def.height <= 0) {
        error = "el formulario " + def.name + " no tiene tamaño";
        return false;
    }
    FormWindow window(form, nullptr);
    // Must be set before show(), which then does its layout work without a window appearing on the
    // screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();  // lays out and polishes every control as a shown window would be

    QImage image(def.width, def.height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    // A new QImage holds uninitialised pixels, so the whole area gets the form's colour first.
    image.fill(fromBgr(form.backColor()));
    {
        // The block ends the painter's life, and with it the painting on `image`, before the image
        // is saved.
        QPainter painter(&image);
        window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    window.hide();

    const std::filesystem::path path(pngPath);
    std::error_code ec;
    // A bare name such as "x.png" has no parent, so no folder is made for it.
    if (path.has_parent_path()) platform::files::makeStationFolders(path.parent_path(), ec);
    if (!image.save(QFile::decodeName(pngPath.c_str()), "PNG")) {
        error = "no se pudo escribir la imagen \"" + pngPath + "\"";
        return false;
    }
    platform::files::keepForStations(path, ec);
    return true;
}

bool screenshotDefinition(const platform::forms::FormDef& definition, const std::string& pngPath, std::string& error,
                          const std::filesystem::path& workdir) {
    try {
        platform::forms::Context context;
        context.workdir = workdir.empty() ? std::filesystem::current_path() : workdir;
        platform::forms::Catalog catalog;
        catalog.add(definition);
        const platform::forms::ProgramRegistry programs;  // no program runs
        platform::forms::Runtime runtime(context, catalog, programs);
        // The form is built from the catalog's entry and the runtime. As the last local declared
        // it is destroyed first, before the runtime, registry, catalog and context.
        platform::forms::Form form(runtime, *catalog.find(definition.name), nullptr);
        return snapshotForm(form, pngPath, error);
    } catch (const std::exception& e) {
        error = std::string("no se pudo construir el formulario ") + definition.name + ": " + e.what();
        return false;
    }
}

bool screenshotForm(const platform::forms::Catalog& catalog, std::string_view formName, const std::string& pngPath,
                    std::string& error, const std::filesystem::path& workdir) {
    const platform::forms::FormDef* definition = catalog.find(formName);
    if (!definition) {
        error = "no existe el formulario " + std::string(formName);
        return false;
    }
    return screenshotDefinition(*definition, pngPath, error, workdir);
}

}  // namespace platform::qt
