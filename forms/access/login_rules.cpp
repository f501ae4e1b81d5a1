/*
 * Turns a typed access code into up to two user records and decides from them whether the login is
 * accepted. lookUpUser fills a UserLookup, checkUser judges it and loggedInUser merges its records
 * into one. loggedInUser reads the typed code's own record without testing for it, so it must come
 * after an accepted check.
 */
#include "forms/access/login_rules.h"

#include "forms/common/missing_file.h"
#include "forms/common/record_access.h"
#include "platform/text/fit.h"

namespace forms::access {

namespace {

using platform::text::isBlank;
using records::Usuarios;

std::optional<UserRecord> readUser(platform::data::IndexedFile& usuarios, std::string_view code) {
    if (isBlank(code)) return std::nullopt;
    return common::findByKey<Usuarios>(usuarios, code).record;
}

// Needs at least one record in the lookup; `exists` being true guarantees that.
const UserRecord& finalRecord(const UserLookup& lookup) { return lookup.linked ? *lookup.linked : *lookup.own; }

}  // namespace

UserLookup lookUpUser(platform::data::IndexedFile& usuarios, std::string_view typedCode) {
    const std::string code = platform::text::fit(typedCode, static_cast<std::size_t>(Usuarios::accessCode.length));

    UserLookup lookup;
    lookup.own = readUser(usuarios, code);
    if (!lookup.own) return lookup;
    const std::string_view link = lookup.own->text(Usuarios::linkedUserCode);
    if (link == kNoLinkedUser) {
        lookup.exists = true;
        return lookup;
    }
    lookup.linked = readUser(usuarios, link);
    // A link that finds no record leaves `own` filled but `exists` false, so checkUser answers as
    // for an unknown code.
    lookup.exists = lookup.linked.has_value();
    return lookup;
}

UserLookup lookUpUser(const platform::data::DataContext& data, std::string_view typedCode) {
    common::OpenFile usuarios(data, Usuarios::file);
    if (!usuarios.ok()) common::stopAtMissingFile(Usuarios::file);
    return lookUpUser(usuarios.file(), typedCode);
}

UserCheck checkUser(const UserLookup& lookup, bool perStation, std::string_view stationUser) {
    // This runs before the status tests, so a deactivated user bound to another station is told
    // about the station. With a link, the name and the switch compared are the linked record's,
    // not the typed user's.
    if (lookup.exists && perStation && !isBlank(stationUser)) {
        const UserRecord& user = finalRecord(lookup);
        const std::string wanted = platform::text::fit(stationUser,
                                                       static_cast<std::size_t>(Usuarios::userName.length));
        if (user.text(Usuarios::userName) != wanted && user.digit(Usuarios::anyStationSwitch) != 1)
            return UserCheck::NotOnThisStation;
    }
    if (!lookup.exists) return UserCheck::UnknownOrInactive;
    if (lookup.own->digit(Usuarios::status) != 0) return UserCheck::UnknownOrInactive;
    if (lookup.linked && lookup.linked->digit(Usuarios::status) != 0) return UserCheck::UnknownOrInactive;
    return UserCheck::Accepted;
}

UserRecord loggedInUser(const UserLookup& lookup) {
    UserRecord user = finalRecord(lookup);
    // The copy may be the linked record, so these two fields bring back who typed the code.
    // Without a link they write the same values again.
    user.setText(Usuarios::accessCode, lookup.own->text(Usuarios::accessCode));
    user.setText(Usuarios::userName, lookup.own->text(Usuarios::userName));
    return user;
}

}  // namespace forms::access
