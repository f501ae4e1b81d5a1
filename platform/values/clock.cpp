// The system clock and the fixed clock (see clock.h).
#include "platform/values/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <stdexcept>

namespace platform::values {
namespace {

struct LocalNow {
    std::tm tm{};
    int hundredths = 0;
};

LocalNow localNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    LocalNow result;
#ifdef _WIN32
    localtime_s(&result.tm, &seconds);
#else
    localtime_r(&seconds, &result.tm);
#endif
    const auto sinceSecond = now - system_clock::from_time_t(seconds);
    result.hundredths = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count() / 10) % 100;
    if (result.hundredths < 0) result.hundredths = 0;
    return result;
}

// Each value as two digits.
std::string digitPairs(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", ((v % 100) + 100) % 100);
        out += buf;
    }
    return out;
}

bool isDigits(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

bool SystemClock::readDate(std::string& yymmdd) {
    const auto now = localNow();
    yymmdd = digitPairs({now.tm.tm_year, now.tm.tm_mon + 1, now.tm.tm_mday});
    return true;
}

bool SystemClock::readTime(std::string& hhmmsscc) {
    const auto now = localNow();
    hhmmsscc = digitPairs({now.tm.tm_hour, now.tm.tm_min, now.tm.tm_sec, now.hundredths});
    return true;
}

FixedClock::FixedClock(std::string_view yyyymmdd, std::string_view hhmmsscc) { set(yyyymmdd, hhmmsscc); }

void FixedClock::set(std::string_view yyyymmdd, std::string_view hhmmsscc) {
    if (!isDigits(yyyymmdd, 8) || !isDigits(hhmmsscc, 8))
        throw std::invalid_argument("reloj fijo: se esperan YYYYMMDD y HHMMSScc, no \"" + std::string(yyyymmdd) + " " +
                                    std::string(hhmmsscc) + "\"");
    std::lock_guard lock(mutex_);
    date_ = yyyymmdd;
    time_ = hhmmsscc;
    failing_ = false;
}

void FixedClock::fail() {
    std::lock_guard lock(mutex_);
    failing_ = true;
}

bool FixedClock::readDate(std::string& yymmdd) {
    std::lock_guard lock(mutex_);
    if (failing_) return false;
    yymmdd = date_.substr(2);
    return true;
}

bool FixedClock::readTime(std::string& hhmmsscc) {
    std::lock_guard lock(mutex_);
    if (failing_) return false;
    hhmmsscc = time_;
    return true;
}

void ScriptClock::set(std::string_view yyyymmdd, std::string_view hhmmsscc) {
    std::lock_guard lock(mutex_);
    fixed_.set(yyyymmdd, hhmmsscc);
    frozen_ = true;
}

void ScriptClock::fail() {
    std::lock_guard lock(mutex_);
    fixed_.fail();
    frozen_ = true;  // the failing fixed clock answers until the next set()
}

Clock& ScriptClock::current() {
    std::lock_guard lock(mutex_);
    return frozen_ ? static_cast<Clock&>(fixed_) : system_;
}

bool ScriptClock::readDate(std::string& yymmdd) { return current().readDate(yymmdd); }
bool ScriptClock::readTime(std::string& hhmmsscc) { return current().readTime(hhmmsscc); }

}  // namespace platform::values
