// The fiscal-desk copy of a stored document (GENERARFACTURA): the header and
// lines copied under the next number of the station's fiscal desk, the source
// id kept in the copy (bytes 670-679), so that the fiscal desk's printer
// prints it as its own document.
//
// Refused before a number is drawn: a fiscal desk outside 01-09, a station or
// a source of the fiscal desk itself, a source missing or retired ("*"),
// annulled, or copied already. After the draw the new id must be free in the
// headers and the lines (a number found taken stays drawn). The number, the
// lines (gathered through the station's TEMPORAL-FR) and the header are
// written in one unit of work: all of them or none, and nothing is printed
// when none. A read that failed stops the copy with the file's message
// (ReadFailed). A commit that could not be made sure on disk answers no copy
// and no message: the data layer has told the cashier.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace forms::payment {

struct DeskCopy {
    std::string newId;    // the copy's id; empty when there is none
    std::string message;  // UTF-8; empty when copied (or unsure)
    bool stop = false;    // the message's icon: stop, else exclamation
};

DeskCopy copyToFiscalDesk(const platform::data::DataContext& data, std::string_view reg07Par,
                          std::string_view sourceId);

}  // namespace forms::payment
