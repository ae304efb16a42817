#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kovenza::Engine::Data::Configuration::Prefs {

/// A duration in the steps of 100 nanoseconds that stored times keep.
using KovTimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class KovDateTimeKind { Unspecified, Utc, Local };

/// What a calendar and a clock show, and which clock that is.
struct KovDateTime {
  bool operator==(const KovDateTime&) const = default;

  std::chrono::local_time<KovTimeSpan> Value;
  KovDateTimeKind Kind = KovDateTimeKind::Unspecified;
  std::chrono::minutes UtcOffset{0};  ///< Of a local time only.
};

/// The stored forms of times. They read back exactly; a text in another form is an error.
namespace KovTimeText {

/// "2024-05-01T10:20:30.0000000", followed by "Z" for UTC or by an offset for a local time.
std::string Format(const KovDateTime& time);
KovDateTime ParseDateTime(std::string_view text);

/// "[-][days.]hh:mm:ss[.fffffff]"
std::string Format(KovTimeSpan span);
KovTimeSpan ParseTimeSpan(std::string_view text);

}  // namespace KovTimeText
}  // namespace Kovenza::Engine::Data::Configuration::Prefs
