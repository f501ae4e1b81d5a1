// Drawing a number from the counters record (CONSECUTIVOS, record "01").
//
// One draw: a locking read of the record (the data layer waits up to 2 s for
// a record another station holds), the chosen counter's value as the number,
// the counter + 1 (99999999 is followed by 00000000) and a rewrite that the
// data layer refuses when the record changed since the read. Two stations
// therefore never draw the same number, and a draw that did not rewrite the
// record gives no number at all.
//
// The Z closing does not draw its number: it reads the desk's closing counter
// when the run starts and, once the desk is purged, advances that counter in
// one short locked rewrite, only while it still holds the number read. Other
// stations keep drawing document and kitchen numbers from the record all the
// while, and the advance rewrites none of theirs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/data_context.h"

namespace forms::common {

enum class CounterKind {
    Document,  // next document of desk 1..9
    Closing,   // next Z closing of desk 1..9
    Kitchen,   // next kitchen order of kitchen printer 1..12
    Monitor,   // next kitchen-monitor record
    Order,     // next order number
};

// What became of a draw. Only Drawn carries a number. In an operation a draw
// that gives none ends it (nothing is written without its number): a failure
// of the files, or the record held by another station past its wait, in the
// data layer's words; the others in counterMessage()'s. Outside one (a tool,
// a test) the result is answered.
enum class DrawResult {
    Drawn,          // the record was held, its counter taken and rewritten
    NoSelector,     // a desk or printer outside the counters kept
    NoFile,         // CONSECUTIVOS could not be opened (logged)
    NoRecord,       // no record "01"
    HeldElsewhere,  // another station still held the record after the wait (logged)
    NotRewritten,   // the rewrite was refused (logged)
};

struct CounterDraw {
    DrawResult result = DrawResult::NoFile;
    std::string number;  // 8 digits, when drawn
    bool drawn() const { return result == DrawResult::Drawn; }
};

// `selector` is the desk (1..9) or the kitchen printer (1..12); ignored for
// the monitor and order counters.
CounterDraw drawCounter(const platform::data::DataContext& data, CounterKind kind, int selector = 0);

// The counters record held for a unit that may draw after its first write.
// A unit holds the data's write turn from its first write to its end, so a
// draw later in the unit would wait for the record with the turn taken,
// while the station holding the record may wait for that turn: the draw
// would give up after the wait. Made before the unit (declared ahead of it,
// so that it ends after it), the guard waits for the record as a draw does,
// after the stock and before the working state (platform/data/lock_order.h),
// and keeps it while it lives: the unit's draws then find it held by this
// station and wait for nobody.
class CountersHeld {
public:
    // `needed` false: nothing is taken (a unit that will not draw).
    explicit CountersHeld(const platform::data::DataContext& data, bool needed = true);
    ~CountersHeld();
    CountersHeld(const CountersHeld&) = delete;
    CountersHeld& operator=(const CountersHeld&) = delete;

    // False when another station still held the record after the wait
    // (HeldElsewhere, logged), outside an operation: in one the data layer
    // ended it there, before anything was written. A missing file or record
    // is left to the draw, which answers it at once, waiting for nobody.
    bool ok() const { return result_ != DrawResult::HeldElsewhere; }
    DrawResult result() const { return result_; }

private:
    struct Hold;
    std::unique_ptr<Hold> hold_;
    DrawResult result_ = DrawResult::Drawn;
};

// The counter's value without drawing it (a read-only look), empty when the
// record cannot be read or the selector is outside the counters kept.
std::string peekCounter(const platform::data::DataContext& data, CounterKind kind, int selector = 0);

// What became of a closing counter's advance. Only Advanced changed the record.
enum class AdvanceResult {
    Advanced,
    NoSelector,    // a desk outside 1..9
    NoFile,        // CONSECUTIVOS could not be opened (logged)
    NoRecord,      // no record "01"
    Held,          // another station still held the record after the wait (logged)
    Moved,         // the counter no longer holds the number read (logged)
    NotRewritten,  // the rewrite was refused (logged)
};

// Resets written in the same rewrite as the advance.
struct ClosingResets {
    bool closingCounters = false;  // every desk's closing counter to 00000000
    bool kitchenCounters = false;  // every kitchen-order counter to 00000001
};

// Advances desk `desk`'s closing counter from `closingNumber` (8 digits) to the
// next (99999999 is followed by 00000000) under the record's lock, with the
// resets asked for; any other outcome changes nothing.
AdvanceResult advanceClosingCounter(const platform::data::DataContext& data, int desk, std::string_view closingNumber,
                                    ClosingResets resets = {});

// The words a draw that gave no number ends its operation with ("Tabla
// consecutivos no existe!", "Problemas al actualizar consecutivos!"); empty
// for a number drawn.
std::string_view counterMessage(DrawResult result);

}  // namespace forms::common
