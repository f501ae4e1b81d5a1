/*
 * Builds parts of demo documents in memory and writes no data file itself. One function edits the
 * caller's header in place, the other returns a new movement record as bytes for the caller to
 * store. They share no state.
 */
#include "tools/demo/document_parts.h"

#include "records/operaciones.h"

namespace tools::demo {

using platform::values::Decimal;
using records::FacturasT;

std::int64_t setPayments(records::Record<FacturasT>& header, const std::vector<DemoPayment>& payments) {
    const auto cents = [](std::int64_t value) { return Decimal{value, 2}; };
    for (int n = 1; n <= FacturasT::paymentRows; ++n) {
        const auto row = FacturasT::paymentRow(n);
        header.setDigit(row.type, 0);
        header.setCode(row.paymentForm, "000");
        header.setDigit(row.surchargeFlag, 0);
        header.move(row.surchargePercentage, cents(0));
        header.move(row.surchargeAmount, cents(0));
        header.move(row.amountPaid, cents(0));
        // The second loop never sets this field, so rows that hold a payment keep "00" too.
        header.setText(row.fiscalCode, "00");
    }
    // Surcharges stay out of this sum: a payment of 1000 cents with a 30 cent surcharge adds 1000.
    std::int64_t received = 0;
    int n = 1;
    for (const DemoPayment& p : payments) {
        const auto row = FacturasT::paymentRow(n++);
        header.setDigit(row.type, p.type);
        header.setCode(row.paymentForm, p.form);
        // The flag follows the percentage, not the amount: 300 gives 1, while a surcharge amount
        // with percentage 0 leaves it 0.
        header.setDigit(row.surchargeFlag, p.surchargePercentCents != 0 ? 1 : 0);
        header.move(row.surchargePercentage, cents(p.surchargePercentCents));
        header.move(row.surchargeAmount, cents(p.surchargeCents));
        header.move(row.amountPaid, cents(p.amountCents));
        received += p.amountCents;
    }
    return received;
}

std::string saleMovement(std::string_view documentId, int number, std::string_view date, std::string_view item,
                         std::string_view name, int quantity) {
    using records::Operaciones;
    // Adding 1000 and dropping the first digit pads to three digits: 7 becomes 1007, then "007".
    // This holds for numbers up to 999.
    const std::string movementNumber = std::to_string(1000 + number).substr(1);
    records::Record<Operaciones> r;
    r.setText(Operaciones::status, " ");
    r.setText(Operaciones::documentId, documentId);
    r.setCode(Operaciones::movementNumber, movementNumber);
    r.setText(Operaciones::documentId2, documentId);
    r.setCode(Operaciones::movementNumber2, movementNumber);
    r.setText(Operaciones::itemCode, item);
    r.setText(Operaciones::itemCode2, item);
    r.setDate(Operaciones::movementDate, date);
    r.setDate(Operaciones::movementDate2, date);
    r.setText(Operaciones::itemName, name);
    r.move(Operaciones::quantity, Decimal{quantity, 0});
    r.setText(Operaciones::zeroField, "0000000000");
    return std::string(r.bytes());
}

}  // namespace tools::demo
