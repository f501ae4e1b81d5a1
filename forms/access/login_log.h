// The login log LOGIN: one "ENTRADA" record when a login gets past the user
// checks, one "SALIDA" record when the start form closes.
//
// The record's key is date, time to the hundredth and kind, with no station,
// so two stations writing the same kind in the same hundredth would collide:
// the later write then takes the next free hundredth instead of being lost.
// The date is the clock's at the moment of writing (the working date only
// when the clock cannot be read), so a record written after midnight carries
// its own day. A missing LOGIN file is created empty first.
#pragma once

#include <string>
#include <string_view>

#include "forms/common/hundredth.h"
#include "platform/data/data_context.h"
#include "platform/values/clock.h"

namespace forms::access {

enum class LoginKind { Entry, Exit };

// What kept a login record from being written, as the operator is to be
// told ("Problemas al grabar LOGIN: disco lleno (95)!"); nothing once
// written. `filesFailed`: the file or the disk refused it (a failure of the
// files, after which a login writes nothing more), not the record itself
// (every hundredth of its second taken) nor the stopped station (its own
// refusal, told once).
struct LoginWrite {
    std::string problem;
    bool filesFailed = false;
};

// Writes one record with the user name (30 characters, blank-padded). The
// record is a log line of its own: a failure to write it is told by the
// caller where a form is there to show it, and dooms nothing else of the
// operation that writes it.
LoginWrite writeLoginRecord(const platform::data::DataContext& data, platform::values::Clock& clock,
                            std::string_view workingDate, LoginKind kind, std::string_view userName);

using common::nextHundredth;

}  // namespace forms::access
