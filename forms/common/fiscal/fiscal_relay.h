// How a fiscal command reaches the printer: on the station's own printer, or
// through the relay program to the station that owns it ("CLIENT " + the
// fiscal station's name in six characters + " #", fifteen characters put in
// place of the program's, the command following at once).
//
// The relay is chosen afresh for every job: when the company's per-station
// switch is 1, by the station's own option ("COMPARTIR FISCAL:"); otherwise
// by the desk's shared-printer switch. The fiscal station's name is an
// installation setting (--fiscal-station): 1 to 6 letters, digits, "-" or
// "_", blank-padded to six.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/paths.h"
#include "records/cajas.h"
#include "records/record.h"

namespace platform::forms {
class Context;
}

namespace forms::common {

inline constexpr std::string_view kNoFiscalStation = "Estación fiscal no configurada!";
inline constexpr int kRelayPrefixWidth = 15;

// The six-character field of a valid name; nothing for a missing or bad one.
std::optional<std::string> fiscalStationField(std::string_view name);

// Whether this job's commands go through the relay.
bool relayChosen(std::string_view regEmpPar, std::string_view configuracionLocal,
                 const records::Record<records::Cajas>& documentDesk);

// "CLIENT " + station (6) + " #".
std::string relayPrefix(std::string_view station6);

// A command line: `direct` as it stands, or, relayed, the prefix followed by
// `command` (the text after the program and its blanks).
std::string fiscalLine(std::string_view direct, std::string_view command, const std::optional<std::string>& relay);

// The wait between the two sends of a relayed job, replaceable in tests
// (provide a FiscalWait in the context).
class FiscalWait {
public:
    virtual ~FiscalWait() = default;
    virtual void seconds(int n) = 0;
};

// Sleeps on the monotonic clock.
class MonotonicWait final : public FiscalWait {
public:
    void seconds(int n) override;
};

// The context's FiscalWait, or a monotonic one.
FiscalWait& fiscalWait(platform::forms::Context& context);

// How long a relayed job waits for the desk printer that another station's
// relayed job holds: a minute, unless the context provides another (tests).
struct PrinterHoldLimit {
    std::chrono::milliseconds limit = std::chrono::seconds(60);
};

std::chrono::milliseconds printerHoldLimit(platform::forms::Context& context);

}  // namespace forms::common
