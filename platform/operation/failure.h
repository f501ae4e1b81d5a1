// The failure that ends an operation: one plain value, made where the data
// layer finds it (platform/data/failure.h says where), held whole by the
// operation's doom and told in its one text.
//
// A read that failed, a write or a commit the files or the disk refused, a
// record another station holds, a file the operation requires that is
// missing: the file's catalogue name, the cause in the station's words, the
// status. The station's own refusals (it stopped writing, its folder was
// closed under it, the lock its writes need was lost) are the same value,
// told in the station's own words.
#pragma once

#include <string>

namespace platform::operation {

enum class FailureKind {
    Read,     // "Problemas al leer NAME: cause (NN)!"
    Write,    // "Problemas al grabar NAME: cause (NN)!"
    Station,  // the station's own words (`words`)
};

struct Failure {
    FailureKind kind = FailureKind::Read;
    std::string file;   // the catalogue name ("PEDIDOS-T"), "DATOS" for a commit that names none
    std::string cause;  // in the station's words ("registro 0002 bloqueado por otra estación")
    int status = 92;    // the data layer's status, its two digits read as a number ("99": 99)
    std::string words;  // Station: what the operator is told (Spanish, UTF-8)

    // "PEDIDOS-T: registro 0002 bloqueado por otra estación (99)", what the
    // log and a unit's problem tell; a station's refusal naming no file, its
    // cause alone.
    std::string problem() const;
    // What the operator reads (Spanish, UTF-8): the one text of the failure,
    // built here and nowhere else.
    std::string text() const;
};

// The two characters of a status number ("07" for 7).
std::string statusDigits(int status);

}  // namespace platform::operation
