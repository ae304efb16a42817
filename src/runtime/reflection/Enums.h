#pragma once

#include <array>
#include <cstdint>
#include <limits>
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

/// The values of an enum's members that lie where they are not looked for by themselves (see
/// `GetEnumMembers`), declared beside the enum by a function that argument lookup finds:
///
///     enum class Tier { Bronze = 1000, Silver = 2000, Gold = 5000 };
///     constexpr auto DescribeEnum(Tier) {
///       return Runtime::EnumValues<Tier::Bronze, Tier::Silver, Tier::Gold>();
///     }
template <auto... Values>
  requires(std::is_enum_v<decltype(Values)> && ...)
struct EnumValues {};

namespace Detail {

template <auto... Values>
constexpr std::string_view SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class T>
constexpr std::string_view SpellType() {
  return __PRETTY_FUNCTION__;
}

/// How the compiler spells `E`, as in "(E)2" or "E::Second".
template <class E>
constexpr std::string_view EnumTypeName() {
  constexpr std::string_view Opening = "T = ";
  constexpr std::string_view spelling = SpellType<E>();
  constexpr std::size_t start = spelling.find(Opening) + Opening.size();
  return spelling.substr(start, spelling.size() - 1 - start);
}

/// Whether `item` is a cast number, "(E)2", rather than a member, "E::Second". A member may be
/// spelt with more qualifiers than its type, as that of an enum declared in a function is.
constexpr bool IsCastSpelling(std::string_view item, std::string_view typeName) {
  return item.starts_with('(') && item.substr(1).starts_with(typeName) &&
         item.substr(1 + typeName.size()).starts_with(')');
}

template <auto Value>
consteval bool IsNamed() {
  constexpr std::string_view spelling = SpellValues<Value>();
  return !IsCastSpelling(spelling.substr(spelling.find("= <") + 3),
                         EnumTypeName<decltype(Value)>());
}

/// What is looked at for an enum on `U`: every value of a one-byte type; else 0 to 127, every
/// single bit and -1.
template <class U>
consteval auto EnumCandidates() {
  using Bits = std::make_unsigned_t<U>;
  constexpr int BitCount = std::numeric_limits<Bits>::digits;
  constexpr int SmallValues = 128;
  if constexpr (BitCount == 8) {
    std::array<U, 256> values{};
    for (int i = 0; i < 256; ++i) values[i] = static_cast<U>(static_cast<Bits>(i));
    return values;
  } else {
    std::array<U, SmallValues + (BitCount - 7) + 1> values{};
    for (int i = 0; i < SmallValues; ++i) values[i] = static_cast<U>(i);
    for (int bit = 7; bit < BitCount; ++bit) {
      values[SmallValues + bit - 7] = static_cast<U>(static_cast<Bits>(Bits{1} << bit));
    }
    values.back() = static_cast<U>(-1);
    return values;
  }
}

template <class E>
constexpr auto DeclaredEnumValues() {
  if constexpr (requires(E value) { DescribeEnum(value); }) {
    return DescribeEnum(E{});
  } else {
    return EnumValues<>();
  }
}

/// Picks the named ones out of the compiler's spelling of `values` as members of `typeName`.
std::vector<EnumMember> ReadEnumMembers(std::string_view typeName, std::string_view spelling,
                                        std::span<const std::int64_t> values);

template <class E, auto... Declared>
std::vector<EnumMember> FindEnumMembers(EnumValues<Declared...>) {
  static_assert((std::is_same_v<decltype(Declared), E> && ...),
                "DescribeEnum lists values of its own enum");
  static_assert((IsNamed<Declared>() && ...), "DescribeEnum lists only the enum's members");
  using U = std::underlying_type_t<E>;
  static constexpr auto Candidates = EnumCandidates<U>();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    const std::int64_t values[] = {static_cast<std::int64_t>(Candidates[I])...,
                                   static_cast<std::int64_t>(Declared)...};
    return ReadEnumMembers(EnumTypeName<E>(),
                           SpellValues<static_cast<E>(Candidates[I])..., Declared...>(), values);
  }(std::make_index_sequence<Candidates.size()>());
}

}  // namespace Detail

/// The members of an `enum class`, read off its declaration, in rising order. Members from 0 to
/// 127, -1 and single bits are found by themselves, and every member of a one-byte enum; the
/// values of any others are declared with `EnumValues`.
template <class E>
  requires std::is_enum_v<E>
std::span<const EnumMember> GetEnumMembers() {
  static const std::vector<EnumMember> members =
      Detail::FindEnumMembers<E>(Detail::DeclaredEnumValues<E>());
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
