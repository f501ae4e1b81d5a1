/*
 * Turns a page's patterns into the finished output lines of one copy. Header, body and footer
 * patterns are rendered in that order, and the lines that are kept pass through one line writer,
 * which trims or pads them, before they are appended to the caller's vector. Banners are laid over
 * a rendered line before that step, so they are cut or padded with it. When payment lines are
 * asked for, the footer goes to a second vector instead.
 */
#include "forms/common/printing/print_copy.h"

#include <algorithm>

namespace forms::common {
namespace {

constexpr std::string_view kNoPrint = "NOSEIMPRIME";
constexpr int kFixedWidth = 250;

}  // namespace

// A width other than 200, 56 or 42 falls back to the 250 form without notice, so a new width needs
// its own case here, an enumerator and a branch in outputLine.
LineForm fixedLineForm(int width) {
    switch (width) {
        case 200: return LineForm::Fixed200;
        case 56: return LineForm::Fixed56;
        case 42: return LineForm::Fixed42;
        default: return LineForm::Fixed250;
    }
}

std::string outputLine(std::string_view rendered, LineForm form, int scanLimit) {
    if (form != LineForm::Trimmed) {
        std::size_t width = kFixedWidth;
        if (form == LineForm::Fixed200) width = 200;
        if (form == LineForm::Fixed56) width = kFiscalLineWidth;
        if (form == LineForm::Fixed42) width = 42;
        std::string line(rendered.substr(0, width));
        line.resize(width, ' ');
        return line;
    }
    // Text past the scan limit is dropped even when it is not blank. With a limit of 5, "AB CDEF"
    // gives "AB CD".
    const std::string_view scanned = rendered.substr(0, static_cast<std::size_t>(scanLimit));
    const auto last = scanned.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string(" ") : std::string(scanned.substr(0, last + 1));
}

// The control bytes come through the job's table: a list without 27, 33, 16 or 1 would put a 0
// byte in that place, though the length stays 24.
std::string returnBanner(const ControlCodes& codes) {
    std::string banner{codes.byte(27), codes.byte(33), codes.byte(16)};
    banner += "*** DEVOLUCION ***";
    banner += {codes.byte(27), codes.byte(33), codes.byte(1)};
    return banner;
}

std::string voidTitle(const ControlCodes& codes) {
    std::string title{codes.byte(27), codes.byte(33), codes.byte(16)};
    title += "* ANULACION *";
    title += {codes.byte(27), codes.byte(33), codes.byte(1)};
    return title;
}

void writeCopy(const Page& page, const RenderContext& context, const CopyOptions& options,
               std::vector<std::string>& out, std::string_view headerBanner) {
    const int scan = context.sizes.scanLimit;
    for (std::size_t i = 0; i < page.header.size(); ++i) {
        std::string line = renderLine(page.header[i], context, 0);
        if (i == 0 && (options.returnBanner || !headerBanner.empty())) {
            const std::string banner = options.returnBanner ? returnBanner(context.codes) : std::string(headerBanner);
            // The banner overwrites and does not insert, and it is clipped to the line, so the
            // text to its right keeps its columns.
            std::copy(banner.begin(),
                      banner.begin() + static_cast<std::ptrdiff_t>(std::min(banner.size(), line.size())), line.begin());
        }
        out.push_back(outputLine(line, options.lineForm, scan));
    }
    int item = 0;
    int lineOfItem = 1;
    for (const std::string& pattern : page.body) {
        out.push_back(outputLine(renderLine(pattern, context, kItemFields * item), options.lineForm, scan));
        if (++lineOfItem > page.linesPerItem) {
            ++item;
            lineOfItem = 1;
        }
    }
    for (const std::string& pattern : page.footer) {
        const std::string line = renderLine(pattern, context, 0);
        if (options.paymentLines != nullptr) {
            if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
                std::string payment = line.substr(0, kFiscalPaymentWidth);
                payment.resize(kFiscalPaymentWidth, ' ');
                options.paymentLines->push_back(payment);
            }
            // This skips the rest of the loop for the whole footer, so dropNoPrintFooter has no
            // effect on a fiscal copy.
            continue;
        }
        // The test is on the rendered text, so a field's value can also suppress its line, but the
        // word must start at the first position.
        if (options.dropNoPrintFooter && std::string_view(line).starts_with(kNoPrint)) continue;
        out.push_back(outputLine(line, options.lineForm, scan));
    }
}

}  // namespace forms::common
