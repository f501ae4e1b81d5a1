// Status codes, their texts and the conditions each raises.
#include "platform/data/status.h"

#include <cerrno>

namespace platform::data {

// Turns a Status into what callers need of it: its two characters, its Spanish text, whether it is
// a failure of the file or disk, and the conditions a program branches on; it also maps
// operating-system errors to a Status. The functions keep no state, and a new Status has to be
// considered in each switch. The two text switches name every value and have no default, while
// isFailure() and outcomeOf() let unnamed values fall into theirs.
std::string_view statusCode(Status status) {
    switch (status) {
        case Status::Ok: return "00";
        case Status::OkDuplicateKey: return "02";
        case Status::AtEnd: return "10";
        case Status::DuplicateKey: return "22";
        case Status::NotFound: return "23";
        case Status::NotPresent: return "35";
        case Status::AlreadyOpen: return "41";
        case Status::NotOpen: return "42";
        case Status::ReadNotAllowed: return "47";
        case Status::WriteNotAllowed: return "48";
        case Status::RewriteNotAllowed: return "49";
        case Status::BusyTimeout: return "91";
        case Status::IoError: return "92";
        case Status::DamagedFile: return "93";
        case Status::PermissionDenied: return "94";
        case Status::DiskFull: return "95";
        case Status::Unsure: return "96";
        case Status::StationStopped: return "97";
        case Status::Locked: return "99";
    }
    return "93";
}

std::string_view statusText(Status status) {
    switch (status) {
        case Status::Ok: return "correcto";
        case Status::OkDuplicateKey: return "correcto, clave alterna repetida";
        case Status::AtEnd: return "fin del archivo";
        case Status::DuplicateKey: return "clave repetida";
        case Status::NotFound: return "registro no existe";
        case Status::NotPresent: return "archivo no existe";
        case Status::AlreadyOpen: return "archivo ya abierto";
        case Status::NotOpen: return "archivo no abierto";
        case Status::ReadNotAllowed: return "lectura no permitida";
        case Status::WriteNotAllowed: return "escritura no permitida";
        case Status::RewriteNotAllowed: return "actualización no permitida";
        case Status::BusyTimeout: return "archivo ocupado por otra estación";
        case Status::IoError: return "error de entrada/salida";
        case Status::DamagedFile: return "archivo dañado";
        case Status::PermissionDenied: return "sin permiso sobre el archivo o su carpeta";
        case Status::DiskFull: return "disco lleno";
        case Status::Unsure: return "resultado incierto: no se pudo asegurar en disco";
        case Status::StationStopped: return "la estación dejó de grabar";
        case Status::Locked: return "registro bloqueado por otra estación";
    }
    // Reached only by a value outside the enumeration, for which statusCode() answers "93".
    return "desconocido";
}

// Expects a real error: a zero error_code matches no test and comes out as IoError. Comparing with
// std::errc matches by meaning, so codes of the system category are recognised as well as generic
// ones.
Status statusOfSystemError(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return Status::PermissionDenied;
    if (error == std::errc::no_space_on_device) return Status::DiskFull;
#ifdef EDQUOT
    if (error.value() == EDQUOT && error.category() == std::generic_category()) return Status::DiskFull;
#endif
    return Status::IoError;
}

bool isFailure(Status status) {
    switch (status) {
        case Status::BusyTimeout:
        case Status::IoError:
        case Status::DamagedFile:
        case Status::PermissionDenied:
        case Status::DiskFull:
        case Status::Unsure:
        case Status::StationStopped: return true;
        // Locked lands here, as do the open and mode errors such as NotPresent: they raise the
        // exception condition in outcomeOf(), yet are not failures in this sense. A Status added
        // later also answers false until it is listed.
        default: return false;
    }
}

FileOutcome outcomeOf(Status status, bool readNext) {
    FileOutcome o;
    o.status = status;
    switch (status) {
        case Status::Ok:
        case Status::OkDuplicateKey: break;
        // The end of the file is no exception, whatever `readNext` says.
        case Status::AtEnd: o.atEnd = true; break;
        case Status::DuplicateKey:
        case Status::NotFound: o.invalidKey = true; break;
        default:
            // Every status not named above ends here, a newly added one too. IoError on a read
            // next gives exception and atEnd together; on any other operation, exception alone.
            // NotFound never gets this far, so it raises only invalidKey even with `readNext`.
            o.exception = true;
            o.atEnd = readNext;
            break;
    }
    return o;
}

}  // namespace platform::data
