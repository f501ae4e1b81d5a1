// Draws from the counters record and the closing counter's advance, each a
// read under the record's lock and one rewrite; see counters.h.
#include "forms/common/counters.h"

#include <algorithm>
#include <optional>
#include <string>

#include "forms/common/record_access.h"
#include "platform/data/failure.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "platform/log/log.h"
#include "records/consecutivos.h"
#include "records/record.h"

namespace forms::common {

namespace {

using platform::data::Status;
using records::Consecutivos;

std::optional<Consecutivos::Counter> counterField(CounterKind kind, int selector) {
    switch (kind) {
        case CounterKind::Document:
            if (selector < 1 || selector > Consecutivos::desks) return std::nullopt;
            return Consecutivos::documentCounter(selector);
        case CounterKind::Closing:
            if (selector < 1 || selector > Consecutivos::desks) return std::nullopt;
            return Consecutivos::closingCounter(selector);
        case CounterKind::Kitchen:
            if (selector < 1 || selector > Consecutivos::kitchenPrinters) return std::nullopt;
            return Consecutivos::kitchenCounter(selector);
        case CounterKind::Monitor: return Consecutivos::monitorCounter;
        case CounterKind::Order: return Consecutivos::orderCounter;
    }
    return std::nullopt;
}

// The counter as 8 digits, its sign left out.
std::string magnitude(std::string_view bytes) {
    std::string digits(bytes);
    for (char& c : digits) c = static_cast<char>('0' + platform::values::digitOf(c));
    return digits;
}

// Counters are kept as plain digits, as the draw writes them.
void restart(records::RecordRef<Consecutivos>& record, const Consecutivos::Counter& counter, std::string_view digits) {
    std::ranges::copy(digits, record.mutableBytes().subspan(static_cast<std::size_t>(counter.offset)).begin());
}

void logRefusal(std::string_view what) { platform::log::warning(std::string("CONSECUTIVOS: ") + std::string(what)); }

// Record "01" held for a rewrite; what else became of the attempt.
using HeldCounters = HeldRecord<Consecutivos>;

std::optional<DrawResult> notHeld(HeldCounters& counters) {
    if (counters.held()) return std::nullopt;
    const auto status = counters.outcome().status;
    if (status == Status::NotFound) return DrawResult::NoRecord;
    // The open's refusals (logged by the file layer) and the lock's differ by the read alone.
    if (status != Status::Locked && !counters.file().isOpen()) return DrawResult::NoFile;
    logRefusal("el registro de contadores siguió ocupado; sin cambios");
    return DrawResult::HeldElsewhere;
}

}  // namespace

struct CountersHeld::Hold {
    explicit Hold(const platform::data::DataContext& data) : counters(data, Consecutivos::recordKey) {}
    HeldCounters counters;
};

CountersHeld::CountersHeld(const platform::data::DataContext& data, bool needed) {
    if (!needed) return;
    hold_ = std::make_unique<Hold>(data);
    if (const auto refused = notHeld(hold_->counters)) {
        result_ = *refused;
        hold_.reset();
    }
}

CountersHeld::~CountersHeld() = default;

namespace {

// A draw that gave no number ends the operation that asked for it, in the
// words of its refusal: nothing is written without its number. A failure
// of the files (a failed read, the record held elsewhere past its wait, a
// refused rewrite) ended it in the data layer already. Outside an operation
// (a tool, a test) the result is the caller's.
CounterDraw refusedDraw(DrawResult result) {
    if (platform::data::failureEndsOperation())
        throw platform::operation::Stopped(std::string(counterMessage(result)),
                                           std::string(platform::data::kSystemTitle));
    return {result, {}};
}

}  // namespace

CounterDraw drawCounter(const platform::data::DataContext& data, CounterKind kind, int selector) {
    const auto field = counterField(kind, selector);
    if (!field) return refusedDraw(DrawResult::NoSelector);
    HeldCounters counters(data, Consecutivos::recordKey);
    if (const auto refused = notHeld(counters)) return refusedDraw(*refused);
    auto record = counters.record();
    CounterDraw draw{DrawResult::Drawn, magnitude(record.bytesOf(*field))};
    record.addOne(*field);
    if (!counters.rewrite().ok()) {
        logRefusal("no se pudo regrabar el registro de contadores; no se tomó número");
        return refusedDraw(DrawResult::NotRewritten);
    }
    return draw;
}

AdvanceResult advanceClosingCounter(const platform::data::DataContext& data, int desk, std::string_view closingNumber,
                                    ClosingResets resets) {
    const auto field = counterField(CounterKind::Closing, desk);
    if (!field) return AdvanceResult::NoSelector;
    HeldCounters counters(data, Consecutivos::recordKey);
    if (const auto refused = notHeld(counters)) {
        if (*refused == DrawResult::NoFile) return AdvanceResult::NoFile;
        return *refused == DrawResult::NoRecord ? AdvanceResult::NoRecord : AdvanceResult::Held;
    }
    auto record = counters.record();
    if (magnitude(record.bytesOf(*field)) != closingNumber) {
        logRefusal("el cierre de la caja " + std::to_string(desk) + " ya no tiene el número " +
                   std::string(closingNumber) + "; no se avanzó");
        return AdvanceResult::Moved;
    }
    record.addOne(*field);
    if (resets.closingCounters)
        for (int d = 1; d <= Consecutivos::desks; ++d) restart(record, Consecutivos::closingCounter(d), "00000000");
    if (resets.kitchenCounters)
        for (int p = 1; p <= Consecutivos::kitchenPrinters; ++p)
            restart(record, Consecutivos::kitchenCounter(p), "00000001");
    const bool rewritten = counters.rewrite().ok();
    if (!rewritten) logRefusal("no se pudo regrabar el registro de contadores; el cierre no avanzó");
    return rewritten ? AdvanceResult::Advanced : AdvanceResult::NotRewritten;
}

std::string peekCounter(const platform::data::DataContext& data, CounterKind kind, int selector) {
    const auto field = counterField(kind, selector);
    if (!field) return {};
    const auto counters = findByKey<Consecutivos>(data, Consecutivos::recordKey);
    return counters ? magnitude(counters->bytesOf(*field)) : std::string{};
}

std::string_view counterMessage(DrawResult result) {
    switch (result) {
        case DrawResult::Drawn: return {};
        case DrawResult::NoFile:
        case DrawResult::NoRecord: return "Tabla consecutivos no existe!";
        default: return "Problemas al actualizar consecutivos!";
    }
}

}  // namespace forms::common
