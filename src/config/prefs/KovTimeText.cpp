/*
 * Turns dates and durations into text and back. Both parsers go through `Scan`, which accepts a
 * form only if it uses up the whole text; a duration first has its sign and days taken off, since
 * the scan handles only the clock part. Magnitudes of durations are unsigned ticks until the last
 * step, where the sign is put back.
 */
#include "config/prefs/KovTimeText.h"

#include <date/date.h>
#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <optional>
#include <sstream>

#include "runtime/core/Error.h"

namespace Kovenza::Engine::Data::Configuration::Prefs::KovTimeText {
namespace {

// Unsigned, because the most negative span has no positive counterpart.
constexpr std::uint64_t TicksPerDay = KovTimeSpan(std::chrono::days(1)).count();
constexpr std::uint64_t MaxTicks = std::numeric_limits<KovTimeSpan::rep>::max();

/// Whether all of `text` has the form `format`.
template <class Value>
bool Scan(std::string_view text, const char* format, Value& value,
          std::chrono::minutes* offset = nullptr) {
  std::istringstream stream{std::string(text)};
  // The classic locale keeps the decimal point a dot, whatever the global locale is.
  stream.imbue(std::locale::classic());
  date::from_stream(stream, format, value, static_cast<std::string*>(nullptr), offset);
  // Leftover characters fail the scan. This is what keeps "%FT%T" from accepting a text that goes
  // on with "Z" or an offset.
  return !stream.fail() && stream.rdbuf()->in_avail() <= 0;
}

/// Removes the leading "days." from `text`, if it has one.
std::uint32_t TakeDays(std::string_view& text) {
  std::uint32_t days = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), days);
  // "1.02:03:04" gives 1 and leaves "02:03:04". In "10:20:30" the digits end at a colon, so the
  // text stays whole and the days are 0.
  if (error != std::errc() || end == text.end() || *end != '.') return 0;
  text = {end + 1, text.end()};
  return days;
}

std::optional<std::uint64_t> ScanTicks(std::string_view text) {
  const std::uint64_t days = TakeDays(text);
  KovTimeSpan time{};
  // At most 10675199 days pass, which keeps the product and sum below within 64 bits.
  if (days > MaxTicks / TicksPerDay || !Scan(text, "%T", time)) return std::nullopt;
  // The scan lets each field overflow into the next.
  const std::string clock = date::format("%T", std::chrono::floor<std::chrono::seconds>(time));
  // Formatting back exposes such an overflow: "10:75:00" read as 11:15:00 no longer matches its
  // text. It also demands two digits per field, so "1:02:03" is refused.
  if (time >= std::chrono::days(1) || !text.starts_with(clock)) return std::nullopt;
  return days * TicksPerDay + time.count();
}

}  // namespace

std::string Format(const KovDateTime& time) {
  const date::local_time<KovTimeSpan> value(time.Value.time_since_epoch());
  std::string text = date::format(std::locale::classic(), "%FT%T", value);
  if (time.Kind == KovDateTimeKind::Utc) text += 'Z';
  if (time.Kind == KovDateTimeKind::Local) {
    // The split yields magnitudes and a separate sign: -330 minutes become 5 and 30, written
    // "-05:30".
    const date::hh_mm_ss offset(time.UtcOffset);
    text += fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                        offset.minutes().count());
  }
  return text;
}

KovDateTime ParseDateTime(std::string_view text) {
  constexpr std::pair<KovDateTimeKind, const char*> Forms[] = {
      {KovDateTimeKind::Utc, "%FT%TZ"},
      {KovDateTimeKind::Unspecified, "%FT%T"},
      {KovDateTimeKind::Local, "%FT%T%Ez"}};
  for (const auto& [kind, format] : Forms) {
    date::local_time<KovTimeSpan> value;
    std::chrono::minutes offset{0};
    if (Scan(text, format, value, &offset)) {
      // The offset is stored beside the clock reading and not subtracted: "10:20:30+02:00" keeps
      // 10:20:30 with an offset of 120 minutes.
      return {std::chrono::local_time<KovTimeSpan>(value.time_since_epoch()), kind, offset};
    }
  }
  throw Runtime::Error("'{}' is not a date and time", text);
}

std::string Format(KovTimeSpan span) {
  const bool isNegative = span.count() < 0;
  const auto bits = static_cast<std::uint64_t>(span.count());
  const std::uint64_t ticks = isNegative ? -bits : bits;
  // For -25 hours, 900000000000 ticks split into one day and 36000000000 ticks, which gives
  // "-1.01:00:00".
  const date::hh_mm_ss time{KovTimeSpan(ticks % TicksPerDay)};

  std::string text = isNegative ? "-" : "";
  if (ticks >= TicksPerDay) text += fmt::format("{}.", ticks / TicksPerDay);
  text += fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                      time.seconds().count());
  // The padding to seven digits holds the place value: 5 ticks are ".0000005".
  if (time.subseconds().count() != 0) text += fmt::format(".{:07}", time.subseconds().count());
  return text;
}

KovTimeSpan ParseTimeSpan(std::string_view text) {
  const bool isNegative = text.starts_with('-');
  const std::optional<std::uint64_t> ticks = ScanTicks(text.substr(isNegative ? 1 : 0));
  // A negative span may be one tick longer than a positive one, so that the lowest value of the
  // type reads back.
  if (!ticks || *ticks > MaxTicks + (isNegative ? 1 : 0)) {
    throw Runtime::Error("'{}' is not a duration", text);
  }
  return KovTimeSpan(static_cast<KovTimeSpan::rep>(isNegative ? -*ticks : *ticks));
}

}  // namespace Kovenza::Engine::Data::Configuration::Prefs::KovTimeText
