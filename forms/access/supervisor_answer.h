// The supervisor dialog's decision: who the typed access code is, and whether
// that user lends the right the asking form named in TIPO-AUTORIZACION.
//
// The code finds a user record by key; a record whose linked user code is not
// twelve zeros lends the linked record's status and rights, while the name
// stays the typed user's. A missing or deactivated record on either side means
// no such user. A blank code, or a blank link, never identifies anyone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forms::access {

// The USUARIOS record whose key is the 12-character code, nullopt when none.
using UserReader = std::function<std::optional<std::string>(std::string_view code)>;

enum class SupervisorOutcome { Granted, NotAuthorized, NoSuchUser };

struct SupervisorAnswer {
    SupervisorOutcome outcome = SupervisorOutcome::NoSuchUser;
    // USUARIO-QUE-AUTORIZA afterwards: the typed user's name when granted,
    // blanks otherwise.
    std::string authorizer;
};

// `typedCode`: the code box's text (its first 12 characters count);
// `operation`: TIPO-AUTORIZACION.
SupervisorAnswer answerSupervisor(std::string_view typedCode, std::string_view operation, const UserReader& read);

}  // namespace forms::access
