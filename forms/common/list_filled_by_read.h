// A list filled row by row while its records are read: a read that fails
// ends the procedure in the middle of the fill (the data layer's failure),
// and the guard then empties the list as the stop unwinds, so that a list
// whose read failed shows nothing it half read. It catches nothing.
//
//   common::ListFilledByRead filling(list);  // the list emptied first
//   while (const auto* r = order.next()) list.addItem(...);
#pragma once

#include <exception>

#include "platform/forms/control.h"

namespace forms::common {

class ListFilledByRead {
public:
    explicit ListFilledByRead(platform::forms::Control& list)
        : list_(list), unwinding_(std::uncaught_exceptions()) {
        list_.clearItems();
    }
    ~ListFilledByRead() {
        if (std::uncaught_exceptions() > unwinding_) list_.clearItems();
    }
    ListFilledByRead(const ListFilledByRead&) = delete;
    ListFilledByRead& operator=(const ListFilledByRead&) = delete;

private:
    platform::forms::Control& list_;
    int unwinding_;
};

}  // namespace forms::common
