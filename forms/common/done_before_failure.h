// After an operation's commit (a document issued, a payment, a send to
// receivables), what follows it (the print, the drawer, the forms it opens)
// can still fail: such a failure is told after what was done, so that the
// cashier never takes an operation that went through for one that did not:
//
//   "Documento 01-00000012 grabado; no se pudo seguir: Problemas al leer
//    DATA\IMPRESORAS.DAT: error de entrada/salida (92)!"
#pragma once

#include <string_view>

namespace forms::common {

// `subject` and what was done to it ("Documento 01-00000012", "grabado"),
// called once the unit has committed: to the end of the procedure, in the
// forms it opens and in the close it asks for, the first message the
// station shows after a failure begins with them.
void tellFailuresAfterDone(std::string_view subject, std::string_view done);

}  // namespace forms::common
