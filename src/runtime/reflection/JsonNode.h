#pragma once

// Private to the reflection and content folders: it brings in the JSON library.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Runtime {

using JsonNode = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;

/// Deeper nesting is refused, in reading and in writing, so that no input can exhaust the stack.
inline constexpr std::size_t MaxJsonDepth = 64;

struct ParsedJson {
  /// After an error: the members of the outermost object that were complete before it.
  JsonNode root;
  std::optional<std::string> error;
};

enum class JsonDialect {
  Standard,
  /// Comments are allowed and repeated keys are not.
  HandWritten,
};

ParsedJson ParseJson(std::string_view text, JsonDialect dialect);

}  // namespace Runtime
