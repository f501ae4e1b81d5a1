// A small form with a control of every shown kind and its program, run by a
// runtime over a temporary working folder, for the front-end tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/catalog.h"
#include "platform/forms/program.h"
#include "platform/forms/runtime.h"
#include "tests/support/temp_workdir.h"

namespace ostrel::testing {

// What the program did, in order.
struct Trace {
    std::vector<std::string> lines;
};

// frmVentana, 320 × 240, back colour #00FFFF. Its Opened gives lblTitulo a
// caption of two lines, names a picture that does not exist for imgLogo,
// fills two list rows and focuses txtClave ("*" password box). btnAceptar's
// Click asks a question (style 292), notes the answer and closes the form.
// A click on chkTotal starts tmrReloj (20 ms); its tick notes "Tick" and
// stops it. A double click on a row of lstRef ("R1", "R2") notes
// "DblClick <entry>".
class WindowFixture {
public:
    WindowFixture();

    TempWorkdir workdir;
    Trace trace;
    platform::forms::Context context;
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
    std::unique_ptr<platform::forms::Runtime> runtime;
};

}  // namespace ostrel::testing
