// A dialog whose action ends in its close, whatever way the action ends: a
// refusal of the files ends the procedure where it happens
// (platform/data/write_failed.h), and the dialog is left all the same, as
// it is when the action goes through. The guard asks for the close as the
// procedure leaves; the runtime makes it once the procedure is over, after
// the failure's box.
#pragma once

#include "platform/forms/form.h"

namespace forms::common {

class ClosesWhenDone {
public:
    explicit ClosesWhenDone(platform::forms::Form& form) : form_(form) {}
    ~ClosesWhenDone() { form_.close(); }
    ClosesWhenDone(const ClosesWhenDone&) = delete;
    ClosesWhenDone& operator=(const ClosesWhenDone&) = delete;

private:
    platform::forms::Form& form_;
};

}  // namespace forms::common
