/*
 * Reads the local clock, unless a fixed moment is set, and converts date-times to and from text.
 * Now returns the moment given to Fix unchanged on every call until Unfix or an engine reset
 * clears it.
 */
#include "engine/core/DateTime.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {
std::optional<LocalDateTime>& FixedMoment() {
    static std::optional<LocalDateTime> moment;
    return moment;
}
const OnReset kDeviceClockReset{ResetStage::Engine, "device clock", [] { DeviceClock::Unfix(); }};

// So 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int DaysIn(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
}  // namespace

std::string LocalDateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    LocalDateTime t;
    char tail = 0;
    // The final %c catches trailing text: a seventh conversion makes the count 7 and the parse
    // fails.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6) {
        return std::nullopt;
    }
    // The month is checked before DaysIn uses it; the short-circuit order matters.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysIn(t.year, t.month) ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59) {
        return std::nullopt;
    }
    return t;
}

LocalDateTime DeviceClock::Now() {
    if (FixedMoment()) return *FixedMoment();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

void DeviceClock::Fix(const LocalDateTime& moment) {
    FixedMoment() = moment;
}

void DeviceClock::Unfix() {
    FixedMoment().reset();
}

}  // namespace engine
