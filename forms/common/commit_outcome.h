// What a unit's commit leaves its operation to do, decided once for every
// operation that commits one:
//
//   Done     on file.
//   Unsure   "96": on file or not, nobody can tell, and the station stopped
//            writing; the data layer has told the operator to have the unit
//            checked.
//   Refused  "97": nothing written, the station had stopped writing; the
//            stopped station's message tells it.
//
// A commit the files refuse (a full disk, a damaged file, a lost
// connection: "91"–"95") never comes back: the data layer dooms the
// operation with it and ends it there (platform/data/write_failed.h), told
// once by the runtime in the one shape ("Problemas al grabar FACTURAS-T:
// disco lleno (95)!", the file the unit last wrote). The operation keeps no
// words of its own for it.
//
// An unsure or refused commit is told by the station, not by the operation:
// the operation claims nothing either way, says nothing more and goes no
// further (toldByStation()). Each outcome but Done is logged here with the
// unit's id and what the operation was.
//
// Done notes what the unit made (Saved), so that any failure later in the
// same user action is told after it ("Gasto grabado; no se pudo seguir:
// …"): no operation has to remember to say it.
//
//   switch (common::commitUnit(unit, "gasto " + key, {"Gasto", "grabado"})) { ... }
#pragma once

#include <string_view>

#include "platform/data/status.h"

namespace platform::data {
class UnitOfWork;
}

namespace forms::common {

enum class Committed { Done, Unsure, Refused };

// What a unit made, as the operator hears it before a failure that follows
// it in the same action: the subject and what was done to it ("Renglón",
// "anulado").
struct Saved {
    std::string_view subject;
    std::string_view done;
};

// Commits `unit`; `what` names the operation in the log ("gasto 0112000000"),
// `saved` what it made once committed.
Committed commitUnit(platform::data::UnitOfWork& unit, std::string_view what, Saved saved);
// The same for a step whose operation notes what it made itself, once the
// whole of it is done (a later unit of the same action tells it).
Committed commitUnit(platform::data::UnitOfWork& unit, std::string_view what);

// Unsure or refused: told by the station; the operation says nothing more.
inline bool toldByStation(Committed committed) {
    return committed == Committed::Unsure || committed == Committed::Refused;
}

// A write outside a unit that the station refused because it stopped
// writing ("97", or a closed folder's refusal): told by the station, once
// for the user's input, never in the form's own words.
bool toldByStation(const platform::data::FileOutcome& written);

// The running operation's failure has been told already (the station's
// notice of a commit it could not make sure, its refusal, a box that told
// it): whatever else of it failed, the form says nothing more.
bool failureTold();

}  // namespace forms::common
