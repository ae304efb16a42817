#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

struct EnumMember {
  std::string_view name;
  std::int64_t value;
};

/// A member's name; names joined by ", " for a combination of flags; else the number.
std::string FormatEnum(std::span<const EnumMember> members, std::int64_t value);

/// The reverse of `FormatEnum`. Case matters.
std::optional<std::int64_t> ParseEnum(std::span<const EnumMember> members, std::string_view text);

namespace Detail {

inline constexpr int SmallEnumValues = 128;
inline constexpr int EnumCandidates = SmallEnumValues + 25;

/// 0 to 127, then the single bits from 128 to 2^30, then -1.
constexpr int EnumCandidate(int index) {
  if (index < SmallEnumValues) return index;
  return index == EnumCandidates - 1 ? -1 : SmallEnumValues << (index - SmallEnumValues);
}

template <auto... Values>
constexpr std::string_view SpellValues() {
  return __PRETTY_FUNCTION__;
}

/// Picks the named ones out of the compiler's spelling of all candidates.
std::vector<EnumMember> ReadEnumMembers(std::string_view spelling);

}  // namespace Detail

/// The members of an `enum class`, read off its declaration, in rising order. Values from -1 to
/// 127 and single bits are found.
template <class E>
  requires std::is_enum_v<E>
std::span<const EnumMember> GetEnumMembers() {
  static const std::vector<EnumMember> members =
      Detail::ReadEnumMembers([]<int... I>(std::integer_sequence<int, I...>) {
        return Detail::SpellValues<static_cast<E>(Detail::EnumCandidate(I))...>();
      }(std::make_integer_sequence<int, Detail::EnumCandidates>()));
  return members;
}

template <class E>
std::string EnumToText(E value) {
  return FormatEnum(GetEnumMembers<E>(), static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> EnumFromText(std::string_view text) {
  const auto value = ParseEnum(GetEnumMembers<E>(), text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Runtime
