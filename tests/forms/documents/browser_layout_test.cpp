// Both document browsers drawn as a supervisor sees them in each mode they
// open in (void, reprint, any other tag, a desk-bound user): every control
// shown or hidden as the mode says, a picture of the form at its size, and
// no two shown controls overlapping or leaving the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/catalog.h"
#include "tests/forms/documents/browser_station.h"
#include "tests/support/form_layout.h"

namespace {

using namespace browsertest;

// One way of opening a browser and what it must then hide. The hidden list is exhaustive: a
// control of the form missing from it is expected to be visible.
struct LayoutCase {
    // Serves as the test's name suffix and the picture's file name, so it must be unique and hold
    // only letters, digits or underscores.
    const char* name;
    bool history;
    std::string_view mode;
    bool deskBound;
    std::vector<std::string> hidden;
};

// Found by GoogleTest through argument-dependent lookup, so a failure prints the case's name
// instead of the struct's raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class BrowserLayout : public ::testing::TestWithParam<LayoutCase> {};

// The width and height a PNG file names in its header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Width and height end at byte 24. A missing or short file yields 0 by 0, which fails the size
    // comparison instead of reading past the end.
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG") return {0, 0};
    const auto at = [&](std::size_t i) {
        int value = 0;
        // PNG integers are big-endian: bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800. Without the
        // unsigned cast, a byte above 127 would count as negative where char is signed.
        for (std::size_t k = 0; k < 4; ++k) value = value * 256 + static_cast<unsigned char>(bytes[i + k]);
        return value;
    };
    return {at(16), at(20)};
}

TEST_P(BrowserLayout, ShowsTheModesControlsWithoutOverlap) {
    const LayoutCase& c = GetParam();
    BrowserStation station(c.history);
    station.mode(c.mode);
    if (c.deskBound) station.user('0', '1');
    const auto* form = StationFixture::systemCatalog().find(c.history ? "frmConsultaDocumentosH"
                                                                      : "frmConsultaDocumentos");
    ASSERT_NE(form, nullptr);
    const auto hidden = [&](const platform::forms::ControlDef& control) {
        return std::find(c.hidden.begin(), c.hidden.end(), control.name) != c.hidden.end();
    };
    // A row is chosen first so that the picture shows a document's lines and totals, not an empty
    // form.
    std::string script = "choose ListViewDocumentos 1\n";
    // The expectations come from the catalog's own control list, so a control added to the form is
    // checked without editing this test.
    for (const auto& control : form->controls)
        script += "expect-visible " + control.name + (hidden(control) ? " no\n" : " yes\n");
    const std::string picture = std::string(c.name) + ".png";
    script += "snapshot " + picture + "\nclick btnSalir\n";

    const auto run = station.browse(script);
    ASSERT_EQ(run.exitStatus, 0) << run.transcript << run.diagnostics;
    EXPECT_EQ(pngSize(station.workdir().path() / picture), std::make_pair(form->width, form->height));
    // Hidden controls are left out, since they may share space with shown ones.
    EXPECT_EQ(ostrel::testing::layoutFaults(*form, [&](const auto& control) { return !hidden(control); }),
              std::vector<std::string>{});
}

const std::vector<std::string> kHistoryHides = {"btnContinuar", "btnDatosCliente"};

// Takes the first list by value and appends to that copy, leaving kHistoryHides intact for the
// other cases; HistoryDeskBound gets 3 + 2 = 5 names.
std::vector<std::string> with(std::vector<std::string> names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BrowserLayout,
    ::testing::Values(
        LayoutCase{"OpenDeskVoid", false, TipoConsulta::voidDocument, false, {"btnImprimir"}},
        LayoutCase{"OpenDeskReprint", false, TipoConsulta::reprintDocument, false, {"btnAnular"}},
        LayoutCase{"OpenDeskOtherTag", false, "", false, {}},
        LayoutCase{"OpenDeskDeskBound", false, TipoConsulta::voidDocument, true, {"btnImprimir", "lblCaja", "cmbCaja"}},
        LayoutCase{"HistoryVoid", true, TipoConsulta::voidDocument, false, with({"btnImprimir"}, kHistoryHides)},
        LayoutCase{"HistoryReprint", true, TipoConsulta::reprintDocument, false, with({"btnAnular"}, kHistoryHides)},
        LayoutCase{"HistoryOtherTag", true, "", false, kHistoryHides},
        LayoutCase{"HistoryDeskBound", true, TipoConsulta::voidDocument, true,
                   with({"btnImprimir", "lblCaja", "cmbCaja"}, kHistoryHides)}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
