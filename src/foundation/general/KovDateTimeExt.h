#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Compares and writes dates by their calendar fields.
namespace Kovenza::Extensions::KovDateTimeExt {

/// What a calendar and a clock show. Made from a local or a universal time alike: no time zone is
/// ever applied.
struct CalendarTime {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  template <class Clock, class Duration>
  CalendarTime(std::chrono::time_point<Clock, Duration> time)
      : value(std::chrono::floor<Ticks>(time.time_since_epoch())) {}

  std::chrono::local_time<Ticks> value;
};

/// Each compares every field from the year down to its own unit.
bool IsSameYear(CalendarTime source, CalendarTime value);
bool IsSameMonth(CalendarTime source, CalendarTime value);
bool IsSameDay(CalendarTime source, CalendarTime value);
bool IsSameHour(CalendarTime source, CalendarTime value);
bool IsSameMinute(CalendarTime source, CalendarTime value);
bool IsSameSecond(CalendarTime source, CalendarTime value);
bool IsSameMillisecond(CalendarTime source, CalendarTime value);

/// As "yyyyMMddHHmmssfffffff".
std::string ToLongTimeStampString(CalendarTime source);

}  // namespace Kovenza::Extensions::KovDateTimeExt
