// After an operation's commit (a document issued, a payment, a send to
// receivables), what follows it (the print, the drawer, the forms it opens)
// can still fail: such a failure is told after what was done, so that the
// cashier never takes an operation that went through for one that did not:
//
//   "Documento 01-00000012 grabado; no se pudo seguir: Problemas al leer
//    DATA\IMPRESORAS.DAT: error de entrada/salida (92)!"
#pragma once

#include <string>
#include <string_view>

namespace forms::common {

// `subject` and what was done to it ("Documento 01-00000012", "grabado"):
// from here to the end of the procedure, and in the forms it opens, every
// failure the station tells begins with them. Called once the unit has
// committed.
void tellFailuresAfterDone(std::string_view subject, std::string_view done);

// The message of `failure` told after `subject` `done`.
std::string doneBeforeFailure(std::string_view subject, std::string_view done, std::string_view failure);

}  // namespace forms::common
