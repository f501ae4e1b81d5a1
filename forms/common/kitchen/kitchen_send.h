// Sending a table's pending kitchen orders when a screen is left: the asker
// names the kind of request (TIPO-FACTURA), its desk goes to CAJA-LECTURA,
// and the kitchen-order form runs for the table in MESA-LECTURA. The second
// kitchen-order form follows unless the company prints one copy only
// (company digit 1553) or is the firm whose kitchen orders take one form.
// Each caller keeps its own condition for sending at all. A doomed action
// opens neither form. Once the station stopped writing, a send with lines
// due is refused by the kitchen job's unit, told once for the user's input.
#pragma once

#include <string_view>

namespace platform::forms {
class Form;
}

namespace forms::common {

void sendKitchenOrders(platform::forms::Form& asker, std::string_view kind);

}  // namespace forms::common
