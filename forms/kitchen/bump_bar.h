// BUMPBAR: the ticket of a kitchen display, written as an XML file into the
// display printer's bump-bar folder for the display to take.
//
// The ticket is made from "DATA\BUMPBARENC.TXT", "BUMPBARREN.TXT" and
// "BUMPBARPIE.TXT" (20 lines each; the item count is the pattern's non-blank
// lines, and only that many of its first lines print per item), numbered from
// the display printer's kitchen-order counter, and carries the lines that
// name the display in the pass's slot and are not yet sent, one item each
// (at most 50 per ticket; further lines make further tickets). Values go in
// XML-escaped; heading markers stay as text; "B" and "O" markers always
// print. The file "<folder><desk>-<number>.XML" is written under a
// temporary name and renamed when whole, and only then are its lines marked.
// A blank folder, one holding "..", or one the station cannot map is refused
// with "Comandos de impresora inválidos!" before any number is drawn.
#pragma once

#include "forms/kitchen/job_items.h"
#include "platform/forms/form.h"
#include "records/impresoras.h"
#include "records/record.h"

namespace forms::kitchen {

// False when the job ends (a failed number draw, an order, document or desk
// that could not be read, marks whose commit could not be made sure on disk).
bool BUMPBAR(platform::forms::Form& form, JobItems& items, const records::ConstRecordRef<records::Impresoras>& printer,
             int printerCode, int slot);

// Text with "&", "<", ">", "\"" and "'" written as XML entities.
std::string xmlEscaped(std::string_view text);

}  // namespace forms::kitchen
