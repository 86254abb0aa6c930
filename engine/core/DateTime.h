#pragma once

#include <optional>
#include <string>

namespace engine {

// A calendar date and time of day without a time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    // Parses "yyyy-MM-dd HH:mm:ss"; nullopt when the text is not a valid date and time.
    static std::optional<LocalDateTime> Parse(const std::string& text);
    bool operator==(const LocalDateTime&) const = default;
};

// The device's local clock; tests and --now pin it to a fixed moment.
class DeviceClock {
  public:
    static LocalDateTime Now();
    static void Fix(const LocalDateTime& moment);
    static void Unfix();
};

}  // namespace engine
