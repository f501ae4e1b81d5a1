// The user checks of the login: finding the user by the typed access code,
// the linked record that lends its rights, and the station's restriction.
//
// A blank typed code and a blank linked code never identify anyone, even
// when the users file holds a record with a blank key. Twelve zeros in the
// linked code mean "no linked user".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/indexed_file.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace forms::access {

using UserRecord = records::Record<records::Usuarios>;

inline constexpr std::string_view kNoLinkedUser = "000000000000";

// What the users file answered for one typed code.
struct UserLookup {
    bool exists = false;               // EXISTE-USUARIO: both records found
    std::optional<UserRecord> own;     // the typed code's own record
    std::optional<UserRecord> linked;  // the linked record, when found
};

// Reads the typed code (its first 12 characters) and the linked record from
// the open USUARIOS file.
UserLookup lookUpUser(platform::data::IndexedFile& usuarios, std::string_view typedCode);
// The same with USUARIOS open read-only for this look-up only; a missing
// file stops the operation as at a failed read of it (missing_file.h).
UserLookup lookUpUser(const platform::data::DataContext& data, std::string_view typedCode);

enum class UserCheck {
    Accepted,
    NotOnThisStation,   // "Usuario no puede entrar en esta caja!"
    UnknownOrInactive,  // "Usuario no existe o está desactivado!"
};

// The station's restriction, then existence and status of both records.
// `stationUser` is CONFIGURACIONLOCAL's user name, looked at only with the
// company's per-station switch on.
UserCheck checkUser(const UserLookup& lookup, bool perStation, std::string_view stationUser);

// The logged-in user's record for REG-USR-PAR: the linked record when there
// is one (its rights, desk and switches), with the typed user's own access
// code and name. Only for an accepted lookup.
UserRecord loggedInUser(const UserLookup& lookup);

}  // namespace forms::access
