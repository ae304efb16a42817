#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <type_traits>
#include <vector>

#include "runtime/core/Error.h"

namespace Kovenza::Extensions {

/// A named member of an enumeration with its annotations. An annotated enumeration lists all its
/// members in a function `DescribeMembers(Enum)` in its own namespace.
template <class Enum>
struct KovEnumMember {
  Enum value;
  std::vector<std::any> attributes;
};

namespace KovEnumExt {

/// Whether every bit of `flag` is set.
template <class Enum>
constexpr bool HasFlag(Enum source, Enum flag) {
  using Bits = std::underlying_type_t<Enum>;
  return (static_cast<Bits>(source) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
}

template <class Enum>
bool HasFlags(Enum source, const std::vector<Enum>& flags) {
  return std::ranges::all_of(flags, [source](Enum flag) { return HasFlag(source, flag); });
}

template <class Enum>
bool HasAnyFlag(Enum source, const std::vector<Enum>& flags) {
  return std::ranges::any_of(flags, [source](Enum flag) { return HasFlag(source, flag); });
}

/// The member's one `Attribute`, if it has one. Throws when it has several or is not named.
template <class Attribute, class Enum>
std::optional<Attribute> GetAttribute(Enum src) {
  const auto& members = DescribeMembers(src);
  const auto member = std::ranges::find(members, src, &KovEnumMember<Enum>::value);
  const auto number = static_cast<std::underlying_type_t<Enum>>(src);
  if (member == members.end()) throw Runtime::ArgumentError("{} is not a named member", number);

  std::optional<Attribute> found;
  for (const std::any& annotation : member->attributes) {
    const auto* attribute = std::any_cast<Attribute>(&annotation);
    if (!attribute) continue;
    if (found) throw Runtime::Error("Member {} has more than one such attribute", number);
    found = *attribute;
  }
  return found;
}

}  // namespace KovEnumExt
}  // namespace Kovenza::Extensions
