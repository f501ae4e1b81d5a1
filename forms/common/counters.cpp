// One draw from the counters record: read under the record's lock, take, add
// one, rewrite; see counters.h.
#include "forms/common/counters.h"

#include <optional>
#include <string>

#include "forms/common/record_access.h"
#include "platform/data/indexed_file.h"
#include "platform/log/log.h"
#include "records/consecutivos.h"
#include "records/record.h"

namespace forms::common {

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;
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

void logRefusal(std::string_view what) { platform::log::warning(std::string("CONSECUTIVOS: ") + std::string(what)); }

}  // namespace

CounterDraw drawCounter(const platform::data::DataContext& data, CounterKind kind, int selector) {
    const auto field = counterField(kind, selector);
    if (!field) return {DrawResult::NoSelector, {}};
    IndexedFile file(data, Consecutivos::file);
    if (!file.open(OpenMode::Update).ok()) return {DrawResult::NoFile, {}};
    records::RecordRef<Consecutivos> record(file.area());
    record.clear();
    record.setKey(0, Consecutivos::recordKey);
    const auto read = file.read();
    if (read.status == Status::NotFound) {
        file.close();
        return {DrawResult::NoRecord, {}};
    }
    if (!read.ok() || !file.holdsLock()) {
        logRefusal("el registro de contadores siguió ocupado; no se tomó número");
        file.close();
        return {DrawResult::Held, {}};
    }
    CounterDraw draw{DrawResult::Drawn, magnitude(record.bytesOf(*field))};
    record.addOne(*field);
    if (!file.rewrite().ok()) {
        logRefusal("no se pudo regrabar el registro de contadores; no se tomó número");
        draw = {DrawResult::NotRewritten, {}};
    }
    file.close();
    return draw;
}

std::string peekCounter(const platform::data::DataContext& data, CounterKind kind, int selector) {
    const auto field = counterField(kind, selector);
    if (!field) return {};
    const auto counters = findByKey<Consecutivos>(data, Consecutivos::recordKey);
    return counters ? magnitude(counters->bytesOf(*field)) : std::string{};
}

std::string_view counterMessage(DrawResult result) {
    switch (result) {
        case DrawResult::NoRecord: return "Tabla consecutivos no existe!";
        case DrawResult::NotRewritten: return "Problemas al actualizar consecutivos!";
        default: return {};
    }
}

}  // namespace forms::common
