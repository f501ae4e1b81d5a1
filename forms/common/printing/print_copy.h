// One printed copy of a page (IMPRIMIRCOPIA), and the two line writers.
//
// A copy renders the header with offset 0, the body with the offset of its
// item (10 per item, the item advancing after every `linesPerItem` body lines,
// blank or not) and the footer with offset 0. Options: the return banner over
// the first 24 positions of header line 1, and footer lines whose rendered
// text begins "NOSEIMPRIME" left out.
//
// A line writer turns a rendered work line into the bytes of one output line:
// trimmed (positions 1 to the scan limit up to the last non-blank, a blank
// line as one blank) or fixed (the first 250 positions, or the first 56 of a
// fiscal command line, kept whole).
//
// A fiscal copy sends the footer elsewhere: a rendered footer line that
// begins with a digit gives its first 15 characters to the payment lines,
// and no other footer line is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/common/printing/print_renderer.h"
#include "forms/common/printing/print_templates.h"

namespace forms::common {

enum class LineForm { Trimmed, Fixed250, Fixed200, Fixed56, Fixed42 };

// The fixed form of lines `width` wide (250, 200, 56 or 42).
LineForm fixedLineForm(int width);

inline constexpr int kFiscalLineWidth = 56;
inline constexpr int kFiscalPaymentWidth = 15;

// The output line of a rendered work line.
std::string outputLine(std::string_view rendered, LineForm form, int scanLimit = 250);

struct CopyOptions {
    LineForm lineForm = LineForm::Trimmed;
    bool returnBanner = false;                         // "*** DEVOLUCION ***" over header line 1
    bool dropNoPrintFooter = false;                    // footer lines rendered as "NOSEIMPRIME..." are not written
    std::vector<std::string>* paymentLines = nullptr;  // a fiscal copy: the footer's payment lines go here
};

// The 24-byte return banner: ESC ! 16, "*** DEVOLUCION ***", ESC ! 1.
std::string returnBanner(const ControlCodes& codes);

// The 19-byte void title: ESC ! 16, "* ANULACION *", ESC ! 1.
std::string voidTitle(const ControlCodes& codes);

// Appends the output lines of one copy; `headerBanner` (when there is no
// return banner) is written over the start of header line 1.
void writeCopy(const Page& page, const RenderContext& context, const CopyOptions& options,
               std::vector<std::string>& out, std::string_view headerBanner = {});

}  // namespace forms::common
