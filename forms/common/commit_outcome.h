// What a unit's commit leaves its operation to do, decided once for every
// operation that commits one:
//
//   Done     on file.
//   Unsure   "96": on file or not, nobody can tell, and the station stopped
//            writing; the data layer has told the operator to have the unit
//            checked.
//   Refused  "97": nothing written, the station had stopped writing; the
//            stopped station's message tells it.
//   Failed   nothing written, for a reason of the files (a full disk, a
//            damaged file, a lost connection): the running operation is
//            doomed with it, in the one shape ("Problemas al grabar
//            FACTURAS-T: disco lleno (95)!", the file the unit last wrote),
//            so that failureOr() and writeRefusalMessage() answer it and
//            the runtime tells it once if the operation does not.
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

enum class Committed { Done, Unsure, Refused, Failed };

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

// A unit given up after a write that a file refused (the unit is doomed:
// a full disk, a damaged file): its failure becomes the operation's, as its
// refused commit would make it, so that it is told in the one shape
// (failureOr()). Nothing for a unit that only met a record's refusal.
void carryUnitFailure(platform::data::UnitOfWork& unit, std::string_view what);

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
