// The "FA" movement of a document sent to receivables: built from the
// document header and the time of writing (HHMMSScc). Every byte it does not
// set is a zero byte, the status byte included.
#pragma once

#include <string>
#include <string_view>

#include "records/facturas_t.h"
#include "records/record.h"

namespace forms::payment {

std::string documentSentMovement(records::ConstRecordRef<records::FacturasT> header, std::string_view time);

}  // namespace forms::payment
