#pragma once
// Dates as 100-nanosecond ticks since 0001-01-01 00:00:00, and the stored 64-bit form of a local time
// ("lastStart", "lastSpinTime"): the UTC ticks in bits 0-61, bit 63 set and bit 62 clear, written as decimal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace petnook {

struct TimeSpan {
  int64_t ticks = 0;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
  static constexpr TimeSpan FromHours(int h) { return {h * 3600LL * kTicksPerSecond}; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / (60.0 * kTicksPerSecond); }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  // Components of the span, as a clock shows them (the sign follows the span).
  constexpr int Hours() const { return static_cast<int>(ticks / (3600LL * kTicksPerSecond) % 24); }
  constexpr int Days() const { return static_cast<int>(ticks / (86400LL * kTicksPerSecond)); }
  constexpr int Minutes() const { return static_cast<int>(ticks / (60LL * kTicksPerSecond) % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A local date and time.
struct DateTime {
  int64_t ticks = 0;  // local ticks since 0001-01-01
  static DateTime Now();  // from the engine's wall clock, in local time
  static DateTime FromUnixMicros(int64_t micros, int offsetMinutes);
  constexpr TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  constexpr DateTime operator+(TimeSpan s) const { return {ticks + s.ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The stored form: UTC ticks with the "local time" mark, as a signed 64-bit number.
  int64_t ToBinary() const;
  // Back to local time with the current UTC offset; nothing for a value that isn't a date.
  static std::optional<DateTime> FromBinary(int64_t stored);
  // Parses the stored decimal text; nothing when it isn't a decimal 64-bit number or a date.
  static std::optional<DateTime> Parse(std::string_view storedText);
  std::string ToStoredText() const { return std::to_string(ToBinary()); }
};

constexpr int64_t kUnixEpochTicks = 621355968000000000LL;  // 1970-01-01 in ticks since 0001-01-01
constexpr int64_t kMaxDateTicks = 3155378975999999999LL;   // 9999-12-31 23:59:59.9999999

}  // namespace petnook
