// The authorization handshake as every asking form runs it.
//
// A guarded operation goes on at once when the logged-in user's own right
// digit (REG-USR-PAR) allows it; otherwise the asking form presets "NO" and
// the operation's name, opens the supervisor dialog frmAutorizacion and goes
// on only when AUTORIZACION reads "SI" afterwards. "MODIFICAR PRECIOS" runs
// the other way round (an own digit of 1 asks). The waiter handshake presets
// AUTORIZACIONMESONERO and opens frmAutorizacionMesonero the same way, for
// the waiter the asker has put in MESONERO-LECTURA. The dialogs are opened
// from the asker's own form; answers other than "SI" are refusals.
#pragma once

#include <string_view>

#include "records/items/authorization.h"

namespace platform::forms {
class Form;
}

namespace forms::common {

using records::items::GuardedOperation;

// The row of the operation table whose name equals `name` as a whole
// (trailing blanks ignored, as in the 60-character TIPO-AUTORIZACION);
// nullptr for a name the table lacks.
const GuardedOperation* findGuardedOperation(std::string_view name);

// The logged-in user's own digit asks for a supervisor: 0 (or blank) for
// every operation, 1 for the reversed "MODIFICAR PRECIOS".
bool ownDigitAsks(const GuardedOperation& operation, int ownDigit);

// A supervisor's digit lends the right: 1 for every operation, 0 for the
// reversed "MODIFICAR PRECIOS".
bool supervisorDigitQualifies(const GuardedOperation& operation, int supervisorDigit);

// The whole handshake from the asking form `asker`, at the moment of the
// action: true when the action goes on. A name outside the table always
// asks (the dialog refuses it).
bool authorize(platform::forms::Form& asker, std::string_view operationName);

// Asks the supervisor whatever the user's own digit (the document browsers'
// voiding): presets "NO" and the name, opens the dialog, tests for "SI".
bool askSupervisor(platform::forms::Form& asker, std::string_view operationName);

// The waiter-password switch (user digit 141). The floor plan's road for a
// table with an order asks when it reads 1; the waiter picker and the waiter
// change ask whenever it is not 0.
enum class WaiterPasswordRule { DigitReadsOne, DigitNotZero };
bool waiterPasswordAsked(int digit, WaiterPasswordRule rule);

// The waiter handshake: presets "NO" in AUTORIZACIONMESONERO, opens the
// waiter dialog for the waiter in MESONERO-LECTURA, tests for "SI".
bool askWaiterPassword(platform::forms::Form& asker);

}  // namespace forms::common
