// The first step of an action that writes the shared files in a form whose
// other work only reads (a void behind a menu's button, a table chosen on
// the floor): a station that stopped writing refuses the action here, before
// it asks a question or a supervisor's code or opens any form, with the
// stopped station's message, once per action (platform::operation::Stopped
// ends the procedure). A form whose work is to write is refused before it
// opens instead (platform::forms::SharedWrites::Form).
#pragma once

namespace forms::common {

void refuseIfStopped();

}  // namespace forms::common
