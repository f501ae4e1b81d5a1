/*
 * Turns each chosen control into a box in form coordinates, reports the boxes that leave the form,
 * then compares every pair of boxes once for overlap. Controls that `shown` turns down take part
 * in neither check.
 */
#include "tests/support/form_layout.h"

namespace ostrel::testing {

namespace {

struct Box {
    // `name` carries the index for the messages; `ownName` is the bare name, which is what another
    // control's `container` refers to.
    std::string name, container, ownName;
    int left, top, right, bottom;
};

}  // namespace

std::vector<std::string> layoutFaults(const platform::forms::FormDef& form,
                                      const std::function<bool(const platform::forms::ControlDef&)>& shown) {
    std::vector<std::string> faults;
    std::vector<Box> boxes;
    for (const auto& c : form.controls) {
        if (shown && !shown(c)) continue;
        int left = c.left, top = c.top;
        // A control at left 10 in a frame at left 100 lies at 110 on the form.
        if (const auto* holder = c.container.empty() ? nullptr : form.find(c.container))
            left += holder->left, top += holder->top;
        const std::string name = c.name + "(" + std::to_string(c.index) + ")";
        boxes.push_back({name, c.container, c.name, left, top, left + c.width, top + c.height});
        if (left < 0 || top < 0 || left + c.width > form.width || top + c.height > form.height)
            faults.push_back(form.name + ": " + name + " outside the form");
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const Box &x = boxes[a], &y = boxes[b];
            if (x.container == y.ownName || y.container == x.ownName) continue;
            // The comparisons are strict, so boxes that only share an edge do not overlap: one
            // ending at 100 and one starting at 100 pass.
            if (x.left < y.right && y.left < x.right && x.top < y.bottom && y.top < x.bottom)
                faults.push_back(form.name + ": " + x.name + " and " + y.name + " overlap");
        }
    return faults;
}

}  // namespace ostrel::testing
