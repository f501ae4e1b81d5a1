// The customer data dialog's rules, free of controls: the look-up key, the
// on-screen keyboard's typing, the decree-2602 payment form and the checks
// of the acceptance. The dialog reads its boxes into these, and shows what
// they answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/decimal.h"
#include "records/clientes.h"
#include "records/record.h"

namespace forms::payment {

// Widths of the dialog's boxes as the record stores them, and the typing window.
inline constexpr std::size_t kCodeWidth = 12;
inline constexpr std::size_t kNameWidth = 50;
inline constexpr std::size_t kAddressWidth = 120;
inline constexpr std::size_t kTextWidth = 80;  // e-mail, telephone, and what the keys work on

// The CLIENTES key for a code box: its first 12 characters; "2" alone becomes
// "222222222" when the company names the tax identification "NIT"; every "_"
// becomes a blank.
std::string customerKey(std::string_view codeBox, std::string_view taxIdLabel);

// The position of the last non-blank character among the first `window`
// (0 when all are blank); "_" counts as a character.
int lastCharacterAt(std::string_view text, std::size_t window);

// What an on-screen key types: "_" for "ESPACIO", else its caption's first character.
char keyCharacter(std::string_view caption);

// The first 80 characters of `box` with `ch` at position `length` + 1 (dropped at 80).
std::string typedAt(std::string_view box, int length, char ch);
// The first 80 characters of `box` with the character at position `length` blanked.
std::string erasedAt(std::string_view box, int length);

// FORMA-PAGO-2602 from a header's stored byte: its low half as a digit
// (a blank reads "0", "A" reads "1").
char decreeDigit(char stored);
// The form a customer not on file starts with: the decree rate compared with
// the third, first and second rate in turn, the last match winning ("2", "2",
// "1"); `loaded` when none matches.
char decreeFromRate(platform::values::Decimal decreeRate, platform::values::Decimal rate1,
                    platform::values::Decimal rate2, platform::values::Decimal rate3, char loaded);
// A click on the payment-form button: "0" → "1" → "2" → "1"; another value stays.
char nextDecreeForm(char form);
// The button's caption for "0", "1", "2"; nothing for another value.
std::optional<std::string_view> decreeCaption(char form);

// The acceptance's checks, in their order.
enum class Refusal { None, PaymentForm, EmptyCode, EmptyName, BadCode };
struct AcceptanceFacts {
    bool decreeOn = false;
    char decreeForm = '0';
    std::string_view codeBox;
    std::string_view nameBox;
};
Refusal refusalOf(const AcceptanceFacts& facts);
std::string_view refusalText(Refusal refusal);

// The five boxes as the acceptance reads them.
struct CustomerBoxes {
    std::string code, name, address, email, telephone;
};

// Puts the captured fields into `customer` (code at 1 and 63, name, address,
// e-mail, telephone), "_" turned into blanks in the name, fiscal
// identification and address; every other byte stays as it is.
void putCaptured(records::RecordRef<records::Clientes> customer, const CustomerBoxes& boxes);

}  // namespace forms::payment
