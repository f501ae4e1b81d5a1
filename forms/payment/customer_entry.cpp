#include "forms/payment/customer_entry.h"

#include <algorithm>
#include <array>

#include "platform/text/ascii.h"
#include "platform/text/fit.h"
#include "platform/values/text_length.h"

namespace forms::payment {

using platform::values::Decimal;
using records::Clientes;

namespace {
constexpr std::string_view kNit = "NIT       ";
constexpr std::string_view kLoneTwo = "2           ";
constexpr std::string_view kNitTwos = "222222222   ";
constexpr std::string_view kSpaceKey = "ESPACIO";
constexpr char kBlankMark = '_';

void unmark(std::string& text) { std::replace(text.begin(), text.end(), kBlankMark, ' '); }
}  // namespace

std::string customerKey(std::string_view codeBox, std::string_view taxIdLabel) {
    std::string key = platform::text::fit(codeBox, kCodeWidth);
    if (key == kLoneTwo && platform::text::fit(taxIdLabel, kNit.size()) == kNit) key = kNitTwos;
    unmark(key);
    return key;
}

int lastCharacterAt(std::string_view text, std::size_t window) {
    return static_cast<int>(platform::text::trimRight(text.substr(0, std::min(text.size(), window))).size());
}

char keyCharacter(std::string_view caption) {
    if (platform::text::trimRight(caption) == kSpaceKey) return kBlankMark;
    return caption.empty() ? ' ' : caption.front();
}

std::string typedAt(std::string_view box, int length, char ch) {
    std::string text = platform::text::fit(box, kTextWidth);
    if (length >= 0 && length < static_cast<int>(kTextWidth)) text[static_cast<std::size_t>(length)] = ch;
    return text;
}

std::string erasedAt(std::string_view box, int length) {
    std::string text = platform::text::fit(box, kTextWidth);
    if (length > 0 && length <= static_cast<int>(kTextWidth)) text[static_cast<std::size_t>(length - 1)] = ' ';
    return text;
}

char decreeDigit(char stored) { return static_cast<char>('0' + (static_cast<unsigned char>(stored) & 0x0F) % 10); }

char decreeFromRate(Decimal decreeRate, Decimal rate1, Decimal rate2, Decimal rate3, char loaded) {
    char form = loaded;
    if (decreeRate == rate3) form = '2';
    if (decreeRate == rate1) form = '2';
    if (decreeRate == rate2) form = '1';
    return form;
}

char nextDecreeForm(char form) {
    switch (form) {
        case '0': return '1';
        case '1': return '2';
        case '2': return '1';
        default: return form;
    }
}

std::optional<std::string_view> decreeCaption(char form) {
    switch (form) {
        case '0': return "FORMA PAGO";
        case '1': return "1 - MEDIO ELECTRONICO";
        case '2': return "2 - EFECTIVO";
        default: return std::nullopt;
    }
}

Refusal refusalOf(const AcceptanceFacts& facts) {
    using platform::text::isBlank;
    if (facts.decreeOn && facts.decreeForm == '0') return Refusal::PaymentForm;
    if (isBlank(facts.codeBox)) return Refusal::EmptyCode;
    if (isBlank(facts.nameBox)) return Refusal::EmptyName;
    const std::string variable = platform::text::fit(facts.codeBox, kCodeWidth);
    constexpr std::array<char, 4> kFirmLetters{'J', 'j', 'G', 'g'};
    const bool firm = std::find(kFirmLetters.begin(), kFirmLetters.end(), variable.front()) != kFirmLetters.end();
    if (firm && platform::values::tamanoVariable(variable) < 11) return Refusal::BadCode;
    return Refusal::None;
}

std::string_view refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::PaymentForm: return "Forma de Pago Inválida!";
        case Refusal::EmptyCode: return "Código no puede ser vacio!";
        case Refusal::EmptyName: return "Nombre de cliente inválido!";
        case Refusal::BadCode: return "Código de cliente inválido!";
        case Refusal::None: break;
    }
    return {};
}

void putCaptured(records::RecordRef<Clientes> customer, const CustomerBoxes& boxes) {
    std::string name = platform::text::fit(boxes.name, kNameWidth);
    std::string fiscalId = platform::text::fit(boxes.code, kCodeWidth);
    std::string address = platform::text::fit(boxes.address, kAddressWidth);
    unmark(name);
    unmark(fiscalId);
    unmark(address);
    customer.setText(Clientes::customerCode, platform::text::fit(boxes.code, kCodeWidth));
    customer.setText(Clientes::customerName, name);
    customer.setText(Clientes::fiscalId, fiscalId);
    customer.setText(Clientes::address, address);
    customer.setText(Clientes::email, platform::text::fit(boxes.email, kTextWidth));
    customer.setText(Clientes::telephone, platform::text::fit(boxes.telephone, kTextWidth));
}

}  // namespace forms::payment
