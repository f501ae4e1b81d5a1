// Small record builders for the authorization tests: a USUARIOS record with
// the rights it names, a MESONEROS record, as the back office writes them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "records/mesoneros.h"
#include "records/record.h"
#include "records/usuarios.h"

namespace authtest {

using records::DigitField;
using records::Usuarios;

// Turns a few named values into the full record bytes that a test loads into a file or sets in an
// item. A test names only the fields it cares about and the defaults fill in the rest. The text
// and digits are views of the caller's data, so a NewUser is best built right in the call to
// user(), which copies them into the record it returns.
struct NewUser {
    std::string_view code;
    std::string_view name = "ANA PEREZ";
    std::string_view desk = "01";
    char status = ' ';
    std::string_view link = "000000000000";
    std::initializer_list<std::pair<DigitField<Usuarios>, char>> digits = {};
};

inline std::string user(const NewUser& u) {
    records::Record<Usuarios> r;
    r.mutableBytes()[0] = u.status;
    r.setText(Usuarios::accessCode, u.code);
    r.setText(Usuarios::userName, u.name);
    r.setCode(Usuarios::defaultDesk, u.desk);
    r.setText(Usuarios::linkedUserCode, u.link);
    // Writes the raw character at the field's offset, so a test can store digits such as 'A'. If a
    // field is named twice, the last value stays.
    for (const auto& [field, value] : u.digits) r.mutableBytes()[static_cast<std::size_t>(field.offset)] = value;
    return std::string(r.bytes());
}

inline std::string waiter(std::string_view code, std::string_view name, std::string_view password, char status = ' ') {
    records::Record<records::Mesoneros> r;
    r.mutableBytes()[0] = status;
    r.setCode(records::Mesoneros::waiterCode, code);
    r.setText(records::Mesoneros::waiterName, name);
    r.setText(records::Mesoneros::password, password);
    return std::string(r.bytes());
}

}  // namespace authtest
