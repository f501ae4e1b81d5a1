// The "CA" movement of a payment on account: built afresh (status "0", the
// customer in its four places, the document paid in its two, the time of
// writing, the working date in its five places, the desk of the payment with
// closing number "00000000", "PAGO...", minus the amount due, fourteen zero
// digits at 219, the payment rows with the total received and the change as
// the payment form totalled them, blanks after 671), then written.
//
// The primary key holds no date, so a payment at the hundredth of an earlier
// movement of the document (another day, or another station at that moment)
// takes the next free hundredth, up to 100 times. A missing CUENTASPORCOBRAR
// is created at the first payment.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/data_context.h"
#include "platform/values/decimal.h"

namespace forms::receivables {

struct PaymentOnAccount {
    std::string customer;   // CLIENTE-TRAIDO, 12
    std::string reference;  // ARREGLO-PAGO entry 1, 8 digits
    std::string date;       // FECHA-SISTEMA, YYYYMMDD
    std::string desk;       // CAJA-GLOBAL-EXTERNAL, 2 digits
    platform::values::Decimal due;
    std::string_view takings;  // bytes 233-670 of the form's work area: rows, total received, change
};

// The record's 1671 bytes at `time` (HHMMSScc).
std::string paymentRecord(const PaymentOnAccount& payment, std::string_view time);

// Whether the movement was written: ToldByStation when its commit could not
// be made sure on disk or the stopped station refused it (the station tells
// the cashier; forms/common/commit_outcome.h).
enum class OnAccountWritten { Yes, No, ToldByStation };

// Writes the movement at `time` or the next free hundredth, in a unit of its
// own; No (logged) when no "CA" could be written, with what the cashier is
// told of it in `problem` when given (a failure of the file in the one shape).
OnAccountWritten recordPaymentOnAccount(const platform::data::DataContext& data, const PaymentOnAccount& payment,
                                        std::string time, std::string* problem = nullptr);

// What the cashier is told of a payment on account not written for a reason
// of its own (not a failure of the file).
inline constexpr std::string_view kOnAccountNotWritten = "Problemas al actualizar cuentas x cobrar!";

}  // namespace forms::receivables
