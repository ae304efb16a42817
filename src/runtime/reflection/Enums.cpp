#include "runtime/reflection/Enums.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Runtime {
namespace {

constexpr std::string_view Separator = ", ";

/// Takes the text up to the next separator off the front of `list`.
std::string_view TakeItem(std::string_view& list) {
  const std::string_view item = list.substr(0, list.find(Separator));
  list.remove_prefix(std::min(list.size(), item.size() + Separator.size()));
  return item;
}

/// As `TakeItem`, for a list of qualified names, whose brackets may hold separators.
std::string_view TakeQualifiedItem(std::string_view& list) {
  int depth = 0;
  std::size_t end = 0;
  for (; end < list.size(); ++end) {
    const char c = list[end];
    depth += (c == '<' || c == '(') - (c == '>' || c == ')');
    if (depth == 0 && list.substr(end).starts_with(Separator)) break;
  }
  const std::string_view item = list.substr(0, end);
  list.remove_prefix(std::min(list.size(), end + Separator.size()));
  return item;
}

/// Every member is one bit or none. With 0, 1 and 2 alone it is just a short list.
bool AreFlags(std::span<const EnumMember> members) {
  return !members.empty() && members.back().value > 2 &&
         std::ranges::all_of(members, [](const EnumMember& member) {
           return std::popcount(static_cast<std::uint64_t>(member.value)) <= 1;
         });
}

}  // namespace

std::vector<EnumMember> Detail::ReadEnumMembers(std::string_view typeName,
                                                std::string_view spelling,
                                                std::span<const std::int64_t> values) {
  // The spelling ends in "[Values = <E::First, E::Second, (E)2, (E)3>]". The type's own spelling
  // may hold commas and parentheses, "En<1, 2>::Kind" or "(anonymous namespace)::Kind".
  constexpr std::string_view Opening = "= <";
  spelling.remove_prefix(spelling.find(Opening) + Opening.size());
  spelling.remove_suffix(std::string_view(">]").size());

  std::vector<EnumMember> members;
  for (const std::int64_t value : values) {
    const std::string_view item = TakeQualifiedItem(spelling);
    if (IsCastSpelling(item, typeName)) continue;
    const std::string_view name = item.substr(item.find_last_of(':') + 1);
    if (std::ranges::find(members, name, &EnumMember::name) == members.end()) {
      members.push_back({name, value});
    }
  }
  std::ranges::sort(members, {}, &EnumMember::value);
  return members;
}

std::string FormatEnum(std::span<const EnumMember> members, std::int64_t value) {
  const auto exact = std::ranges::find(members, value, &EnumMember::value);
  if (exact != members.end()) return std::string(exact->name);

  std::string names;
  std::int64_t unnamed = value;
  for (const EnumMember& member : members) {
    if ((value & member.value) == 0) continue;
    names.append(names.empty() ? "" : Separator).append(member.name);
    unnamed &= ~member.value;
  }
  return AreFlags(members) && unnamed == 0 && value != 0 ? names : std::to_string(value);
}

std::optional<std::int64_t> ParseEnum(std::span<const EnumMember> members, std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;

  value = 0;
  while (!text.empty()) {
    const auto member = std::ranges::find(members, TakeItem(text), &EnumMember::name);
    if (member == members.end()) return std::nullopt;
    value |= member->value;
  }
  return value;
}

}  // namespace Runtime
