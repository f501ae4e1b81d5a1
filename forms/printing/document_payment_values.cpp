// Customer and payment values of the printed document: the customer fields
// (outside text, stored literally), the payment lines of the footer's five
// slots, the payment summary and the IGTF totals.
#include <array>

#include "forms/common/lookup.h"
#include "forms/common/printing/print_patterns.h"
#include "forms/printing/document_values.h"
#include "forms/printing/payment_types.h"
#include "records/clientes.h"

namespace forms::printing {

using common::edited;
using platform::values::Decimal;
using records::Clientes;
using records::FacturasT;

namespace {

// Five amount slots, fields 085-089, each with its label five fields further on, 090-094. The
// third slot is thus 087 with label 092. Changing the slot count alone would make amounts and
// labels overlap.
constexpr int kFirstSlot = 85;
constexpr int kSlots = 5;
constexpr int kLabelDistance = 5;
// Stands in the label field of a slot until a payment line replaces it.
constexpr std::string_view kNoPrint = "NOSEIMPRIME";

// An unknown customer is no error: the document prints with these fields empty. The array must
// name the same fields as the assignments below, or a field would be left out of the blanking.
void fillCustomer(const platform::data::DataContext& data, const DocumentFacts& facts, common::ValueTable& values) {
    const auto customer = common::LEERCLIENTE(data, facts.header.text(FacturasT::customerCode));
    const std::array fields{50, 51, 54, 56, 57, 59, 60, 62, 76, 77};
    if (!customer.found) {
        for (int field : fields) values.set(field, "");
        return;
    }
    const auto& c = customer.record;
    // substr throws when the start lies past the end of the text, so the address must be at least
    // 40 characters long and the name at least 20, blanks included.
    const auto part = [](std::string_view text, std::size_t from, std::size_t n) { return text.substr(from, n); };
    values.setLiteral(50, c.text(Clientes::customerCode));
    values.setLiteral(51, c.text(Clientes::customerName));
    values.setLiteral(54, c.text(Clientes::fiscalId));
    values.setLiteral(56, part(c.text(Clientes::address), 0, 40));
    values.setLiteral(57, part(c.text(Clientes::address), 40, 40));
    values.setLiteral(59, part(c.text(Clientes::telephone), 0, 50));
    values.setLiteral(60, part(c.text(Clientes::furtherText1), 0, 50));
    values.setLiteral(62, part(c.text(Clientes::furtherText2), 0, 50));
    values.setLiteral(76, part(c.text(Clientes::customerName), 0, 20));
    values.setLiteral(77, part(c.text(Clientes::customerName), 20, 20));
}

}  // namespace

// Sets every slot to its unused state first and then goes through the stored payment rows, which
// fill the slots, the code line and the surcharge sum together.
void fillCustomerAndPayments(const platform::data::DataContext& data, const DocumentFacts& facts,
                             common::ValueTable& values) {
    fillCustomer(data, facts, values);

    const auto& doc = facts.header;
    values.set(70, "");
    values.set(71, "");
    for (int i = 0; i < kSlots; ++i) {
        values.set(kFirstSlot + i, "");
        values.set(kFirstSlot + kLabelDistance + i, kNoPrint);
    }
    // A fixed line of 50 blanks in which each payment type has its own place, so the codes come
    // out in the same columns whatever the order of the rows. Positions count from 1: position 11
    // is index 10.
    std::string codes(50, ' ');
    Decimal igtf{0, 2};
    int slot = kFirstSlot;
    // When nothing was received the rows are not looked at: the slots stay unused, field 071 is
    // blank, and field 096 is made from the total alone.
    if (!platform::values::isZero(doc.number(FacturasT::amountReceived))) {
        for (int i = 1; i <= FacturasT::paymentRows; ++i) {
            const auto row = FacturasT::paymentRow(i);
            const Decimal amount = doc.number(row.amountPaid);
            // A row without a positive amount is passed over entirely and does not use up a slot.
            if (amount <= Decimal{0, 0}) continue;
            const int type = doc.digit(row.type);
            // The type is a 1-based index into kPaymentTypes. A type of 0 or past the table gives
            // no label or code, but the row still moves the slot on and its surcharge still
            // counts.
            if (type >= 1 && type <= static_cast<int>(kPaymentTypes.size())) {
                const PaymentType& t = kPaymentTypes[static_cast<std::size_t>(type - 1)];
                // Each paid row with a known type overwrites this, so field 070 ends with the
                // label of the last one.
                values.set(70, t.label);
                codes.replace(static_cast<std::size_t>(t.position - 1), t.code.size(), t.code);
                // A sixth or later paid row has no slot of its own.
                if (t.paymentLine && slot < kFirstSlot + kSlots) {
                    values.set(slot + kLabelDistance, t.label);
                    values.set(slot, "Bs " + edited(common::lowElevenDigits(amount), common::kPaymentPattern));
                }
            }
            // The percentage only decides whether the row counts; the sum uses the stored
            // surcharge amount.
            if (!platform::values::isZero(doc.number(row.surchargePercentage)))
                igtf = platform::values::abs(igtf + doc.number(row.surchargeAmount));
            // Moves on for every paid row, even one whose type has no payment line. If the second
            // of three paid rows is such a type, the others land in 085 and 087, and 086 stays
            // empty with its unused label.
            ++slot;
        }
    }
    values.set(71, codes);
    values.set(95, common::printedAmount(igtf));
    values.set(96, common::printedAmount(doc.number(FacturasT::total) + igtf));
}

}  // namespace forms::printing
