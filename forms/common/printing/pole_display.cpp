// The customer pole display (see pole_display.h).
#include "forms/common/printing/pole_display.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/data/line_file.h"
#include "platform/values/field.h"

namespace forms::common {

namespace {

using platform::values::digitOf;
using records::Cajas;
using records::ConstRecordRef;
using records::Empresas;

constexpr std::string_view kPrepare = "RVISOR.BAT";
constexpr std::string_view kIdleMessage = "MENSAJE.BAT";
constexpr std::string_view kSend = "VISOR.BAT";
constexpr std::string_view kDisplayFile = "C:\\RORIRERUZIV\\VISOR.TXT";
constexpr std::string_view kAmountToPay = "TOTAL A CANCELAR...:";
// The display line is 40 characters, two halves of 20; each text put into it must fill its place
// exactly, or what follows it shifts.
constexpr int kHalf = 20;
constexpr int kDecimals = 2;

// The last `integers` integer digits and the two decimals of an amount field,
// as "   15,50": no sign, no separators, leading zeros blank but the units
// digit always shown.
std::string editAmount(std::string_view field, int integers) {
    // The field must hold at least integers + 2 characters, or the start index below wraps round.
    // Digits further left are dropped without notice.
    const size_t last = field.size();
    std::string edited;
    for (size_t i = last - kDecimals - static_cast<size_t>(integers); i < last - kDecimals; ++i)
        edited += static_cast<char>('0' + digitOf(field[i]));
    const auto firstShown = edited.find_first_not_of('0');
    // With 7 integers, "0000001550" gives "0000015", whose first 5 zeros turn blank: "     15,50".
    // When all digits are zero, all but the last turn blank, which gives "      0,00".
    const size_t blanks = firstShown == std::string::npos ? edited.size() - 1 : std::min(firstShown, edited.size() - 1);
    edited.replace(0, blanks, blanks, ' ');
    edited += ',';
    for (size_t i = last - kDecimals; i < last; ++i) edited += static_cast<char>('0' + digitOf(field[i]));
    return edited;
}

// How the display's batch files run: through a form, which shows them in the
// transcript like every command of the form, or on a bare runner.
struct Device {
    std::function<void(std::string_view)> wait;
    std::function<void(std::string_view)> start;
};

// The lambdas hold the runner by reference, so the Device must not outlive it; the functions below
// build one for a single call.
Device deviceOf(platform::run::CommandRunner& runner) {
    return {[&runner](std::string_view line) { runner.runAndWait(line); },
            [&runner](std::string_view line) { runner.start(line); }};
}

Device deviceOf(platform::forms::Form& form) {
    return {[&form](std::string_view line) { form.runCommandAndWait(line); },
            [&form](std::string_view line) { form.startCommand(line); }};
}

// Writes the line into the display file, then hands it to the device. A file
// that cannot be written is not reported (the line file logs it); the device
// command is started all the same.
void sendLine(const Device& device, const platform::data::StationPaths& paths, std::string_view line) {
    {
        // The file is closed, and its object gone, before the send command starts.
        platform::data::LineFile file(paths);
        if (file.openCreate(kDisplayFile) == platform::data::Status::Ok) {
            file.writeFixed(line, platform::data::LineWidth::W40);
            file.close();
        }
    }
    device.start(kSend);
}

// Both commands are waited for, and the display file is not touched.
void idleMessage(const Device& device) {
    device.wait(kPrepare);
    device.wait(kIdleMessage);
}

void productLine(const Device& device, const platform::data::StationPaths& paths,
                 ConstRecordRef<records::Productos> product, ConstRecordRef<records::PedidosR> line,
                 ConstRecordRef<records::PedidosT> header, ConstRecordRef<Cajas> desk) {
    // Waited for, so that the preparation has ended before the display file is rewritten and sent.
    device.wait(kPrepare);
    const std::string price = editAmount(product.bytesOf(records::Productos::price1WithTax), 7);  // "ppppppp,dd"
    std::string shown(2 * kHalf, ' ');
    shown.replace(kHalf, kHalf, product.text(records::Productos::productName).substr(0, kHalf));
    if (desk.digit(Cajas::poleDisplayLine) == 1) {
        // The tens and units of the quantity's integer part.
        const auto quantity = line.bytesOf(records::PedidosR::quantity);
        // A quantity of 112 shows as "12".
        const std::string units{static_cast<char>('0' + digitOf(quantity[3])),
                                static_cast<char>('0' + digitOf(quantity[4]))};
        // 6 + 2 + 6 characters of text and units leave 6 for the price, so substr(4) keeps three
        // integer digits: 1234,50 shows as "234,50".
        shown.replace(0, kHalf, "CANT: " + units + " PVP: " + price.substr(4));
    } else {
        const std::string total = editAmount(header.bytesOf(records::PedidosT::total), 7);
        // The total and the price keep four integer digits each, 7 characters with the decimals: 1
        // + 7 + 1 + 4 + 7 fill the half. A total of 12345,00 shows as "(2345,00)".
        shown.replace(0, kHalf, "(" + total.substr(3) + ")    " + price.substr(3));
    }
    sendLine(device, paths, shown);
}

void totalLine(const Device& device, const platform::data::StationPaths& paths, std::string_view amount) {
    device.wait(kPrepare);
    std::string shown(2 * kHalf, ' ');
    // 9 integer digits, the comma and 2 decimals make the 12 characters replaced. The amount comes
    // as the digits of a stored field, at least 11 of them, not as edited text.
    shown.replace(0, 12, editAmount(amount, 9));
    // The label is exactly 20 characters long, so the line stays at 40.
    shown.replace(kHalf, kHalf, kAmountToPay);
    sendLine(device, paths, shown);
}

}  // namespace

// When the company sets the display per station, the first character of the local configuration
// decides alone: the desk's flag is not looked at, and an empty configuration means no display.
bool poleDisplayInUse(ConstRecordRef<Empresas> company, ConstRecordRef<Cajas> desk,
                      std::string_view configuracionLocal) {
    if (company.digit(Empresas::perStation) == 1) return !configuracionLocal.empty() && configuracionLocal[0] == 'S';
    return desk.digit(Cajas::poleDisplay) == 1;
}

// None of the IMPRIME functions tests poleDisplayInUse; that is left to the caller. The two forms
// of each differ only in the Device they build.
void IMPRIMEMENSAJEVISOR(platform::run::CommandRunner& runner) { idleMessage(deviceOf(runner)); }
void IMPRIMEMENSAJEVISOR(platform::forms::Form& form) { idleMessage(deviceOf(form)); }

void IMPRIMERENGLONVISOR(platform::run::CommandRunner& runner, const platform::data::StationPaths& paths,
                         ConstRecordRef<records::Productos> product, ConstRecordRef<records::PedidosR> line,
                         ConstRecordRef<records::PedidosT> header, ConstRecordRef<Cajas> desk) {
    productLine(deviceOf(runner), paths, product, line, header, desk);
}
void IMPRIMERENGLONVISOR(platform::forms::Form& form, const platform::data::StationPaths& paths,
                         ConstRecordRef<records::Productos> product, ConstRecordRef<records::PedidosR> line,
                         ConstRecordRef<records::PedidosT> header, ConstRecordRef<Cajas> desk) {
    productLine(deviceOf(form), paths, product, line, header, desk);
}

void IMPRIMETOTALVISOR(platform::run::CommandRunner& runner, const platform::data::StationPaths& paths,
                       std::string_view amount) {
    totalLine(deviceOf(runner), paths, amount);
}
void IMPRIMETOTALVISOR(platform::forms::Form& form, const platform::data::StationPaths& paths,
                       std::string_view amount) {
    totalLine(deviceOf(form), paths, amount);
}

}  // namespace forms::common
