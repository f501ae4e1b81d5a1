/*
 * Builds one receivables record in memory from a document header and returns its raw bytes;
 * nothing is stored here, so writing the movement is left to the caller.
 */
#include "forms/payment/receivables_movement.h"

#include "platform/values/decimal.h"
#include "records/cuentasporcobrar.h"

namespace forms::payment {

using records::CuentasPorCobrar;
using records::FacturasT;

std::string documentSentMovement(records::ConstRecordRef<FacturasT> header, std::string_view time) {
    std::string bytes(CuentasPorCobrar::length, '\0');
    // A view over the string's own buffer: each set below writes straight into the bytes returned,
    // so the string must not be resized while it is in use.
    records::RecordRef<CuentasPorCobrar> m(std::span<char>(bytes.data(), bytes.size()));
    const std::string_view customer = header.text(FacturasT::customerCode);
    const std::string_view number = header.code(FacturasT::documentNumber);
    // The field begins with the eight characters of the date; the identifier after them is left
    // out.
    const std::string_view date = header.text(FacturasT::dateAndId).substr(0, 8);
    // Customer, number and date recur in several fields of the record, so every copy is filled
    // from the same value and they cannot disagree.
    m.setText(CuentasPorCobrar::customerCode, customer);
    m.setCode(CuentasPorCobrar::documentNumber, number);
    m.setText(CuentasPorCobrar::timeWritten, time);
    m.setText(CuentasPorCobrar::customerCode2, customer);
    m.setCode(CuentasPorCobrar::documentNumber2, number);
    m.setDate(CuentasPorCobrar::date2, date);
    m.setText(CuentasPorCobrar::customerCode3, customer);
    m.setDate(CuentasPorCobrar::date3, date);
    m.setText(CuentasPorCobrar::customerCode4, customer);
    m.setDate(CuentasPorCobrar::date4, date);
    m.setText(CuentasPorCobrar::kind, CuentasPorCobrar::documentSent);
    m.setDate(CuentasPorCobrar::date5, date);
    m.setDate(CuentasPorCobrar::date6, date);
    m.setText(CuentasPorCobrar::description, "FACTURACION...");
    // Both amounts carry the positive sign.
    m.move(CuentasPorCobrar::amount, platform::values::abs(header.number(FacturasT::total)));
    m.move(CuentasPorCobrar::percentageAmount, platform::values::abs(header.number(FacturasT::service)));
    m.setCode(CuentasPorCobrar::issuingDesk, header.code(FacturasT::issuingDesk));
    return bytes;
}

}  // namespace forms::payment
