// The relay of fiscal commands; see fiscal_relay.h.
#include "forms/common/fiscal/fiscal_relay.h"

#include <chrono>
#include <thread>

#include "platform/forms/context.h"
#include "records/empresas.h"
#include "records/items/startup.h"

namespace forms::common {

// Decides how a fiscal command reaches the printer and builds its command line. The optional
// six-character station field is the switch in fiscalLine: empty keeps the direct text, set puts
// relayPrefix before the bare command. The padding matters because the prefix is 15 characters
// only with a full field: "CAJA1" becomes "CAJA1 " and then "CLIENT CAJA1  #".
std::optional<std::string> fiscalStationField(std::string_view name) {
    if (name.empty() || name.size() > 6) return std::nullopt;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_';
        if (!ok) return std::nullopt;
    }
    std::string field(name);
    field.resize(6, ' ');
    return field;
}

// The station's option counts only while perStation is 1; then an answer other than "S" means no
// relay, even with the desk's own switch at 1.
bool relayChosen(std::string_view regEmpPar, std::string_view configuracionLocal,
                 const records::Record<records::Cajas>& documentDesk) {
    const records::ConstRecordRef<records::Empresas> company(regEmpPar);
    if (company.digit(records::Empresas::perStation) == 1) {
        const records::ConstRecordRef<records::items::ConfiguracionLocal> local(configuracionLocal);
        return local.text(records::items::ConfiguracionLocal::sharedFiscalPrinter) == "S";
    }
    return documentDesk.digit(records::Cajas::sharedFiscalPrinter) == 1;
}

std::string relayPrefix(std::string_view station6) { return "CLIENT " + std::string(station6) + " #"; }

std::string fiscalLine(std::string_view direct, std::string_view command, const std::optional<std::string>& relay) {
    if (!relay) return std::string(direct);
    return relayPrefix(*relay) + std::string(command);
}

// The end is fixed once, so a sleep that returns early resumes for the remainder only.
void MonotonicWait::seconds(int n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(n);
    while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_until(end);
}

// The fallback is static because a reference to it outlives the call.
FiscalWait& fiscalWait(platform::forms::Context& context) {
    static MonotonicWait monotonic;
    return context.has<FiscalWait>() ? context.service<FiscalWait>() : monotonic;
}

std::chrono::milliseconds printerHoldLimit(platform::forms::Context& context) {
    return context.has<PrinterHoldLimit>() ? context.service<PrinterHoldLimit>().limit : PrinterHoldLimit{}.limit;
}

}  // namespace forms::common
