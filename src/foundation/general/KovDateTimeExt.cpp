/*
 * Compares two times by rounding both down to a unit, and prints one as a string of digits. Units
 * of fixed length, from a day down, are compared as whole counts since the epoch, which covers
 * every larger field at once. Years and months vary in length and therefore go through the
 * calendar date.
 */
#include "foundation/general/KovDateTimeExt.h"

#include <fmt/core.h>

namespace Kovenza::Extensions::KovDateTimeExt {
namespace {

using namespace std::chrono;

// Floor, unlike a duration cast, rounds towards the past, so a time one second before the epoch
// falls on the day before it.
year_month_day DateOf(CalendarTime time) { return year_month_day(floor<days>(time.value)); }

template <class Unit>
bool IsSame(CalendarTime source, CalendarTime value) {
  return floor<Unit>(source.value) == floor<Unit>(value.value);
}

}  // namespace

bool IsSameYear(CalendarTime source, CalendarTime value) {
  return DateOf(source).year() == DateOf(value).year();
}

bool IsSameMonth(CalendarTime source, CalendarTime value) {
  return IsSameYear(source, value) && DateOf(source).month() == DateOf(value).month();
}

bool IsSameDay(CalendarTime source, CalendarTime value) { return IsSame<days>(source, value); }
bool IsSameHour(CalendarTime source, CalendarTime value) { return IsSame<hours>(source, value); }

bool IsSameMinute(CalendarTime source, CalendarTime value) {
  return IsSame<minutes>(source, value);
}

bool IsSameSecond(CalendarTime source, CalendarTime value) {
  return IsSame<seconds>(source, value);
}

bool IsSameMillisecond(CalendarTime source, CalendarTime value) {
  return IsSame<milliseconds>(source, value);
}

std::string ToLongTimeStampString(CalendarTime source) {
  const year_month_day date = DateOf(source);
  const hh_mm_ss time(source.value - floor<days>(source.value));
  // A tick is a ten-millionth of a second, so the fraction fills seven digits: half a second past
  // 07:08:09 ends in 0708095000000.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:07}", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
                     time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace Kovenza::Extensions::KovDateTimeExt
