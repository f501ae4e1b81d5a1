// The station clock: date as YYMMDD and time as HHMMSScc (hundredths).
//
// A read reports whether it succeeded; on failure the caller's buffer keeps its
// previous content. Stations use SystemClock; tests and headless scripts use
// FixedClock, which stays frozen at the moment it was given (`clock YYYYMMDD
// HHMMSScc`) and can be made to fail (`clock fail`) until it is set again.
// Times are not made unique: two reads within a hundredth give the same time.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace platform::values {

class Clock {
public:
    virtual ~Clock() = default;
    // Six digits YYMMDD into `yymmdd` (replaced whole); false leaves it untouched.
    virtual bool readDate(std::string& yymmdd) = 0;
    // Eight digits HHMMSScc into `hhmmsscc`; false leaves it untouched.
    virtual bool readTime(std::string& hhmmsscc) = 0;
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    bool readDate(std::string& yymmdd) override;
    bool readTime(std::string& hhmmsscc) override;
};

// A clock that stands still at a given moment.
class FixedClock final : public Clock {
public:
    // Starts at 2025-01-01 00:00:00.00, reading normally.
    FixedClock() = default;
    FixedClock(std::string_view yyyymmdd, std::string_view hhmmsscc);

    // Freezes the clock at this moment and ends any failing; eight digits each
    // (std::invalid_argument otherwise: a test or script fault).
    void set(std::string_view yyyymmdd, std::string_view hhmmsscc);
    // Every read fails until the next set().
    void fail();

    bool readDate(std::string& yymmdd) override;
    bool readTime(std::string& hhmmsscc) override;

private:
    std::mutex mutex_;
    std::string date_ = "20250101";
    std::string time_ = "00000000";
    bool failing_ = false;
};

// The clock of a scripted station: the system clock until a moment is set, then
// frozen there until the next set(); fail() makes every read fail until then.
class ScriptClock final : public Clock {
public:
    void set(std::string_view yyyymmdd, std::string_view hhmmsscc);
    void fail();

    bool readDate(std::string& yymmdd) override;
    bool readTime(std::string& hhmmsscc) override;

private:
    Clock& current();

    std::mutex mutex_;
    SystemClock system_;
    FixedClock fixed_;
    bool frozen_ = false;
};

}  // namespace platform::values
