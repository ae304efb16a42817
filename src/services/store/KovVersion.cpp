/*
 * Turns version text into four numbers and back. Parsing takes one part per round off the front of
 * the text and judges the whole only after the loop; parts that are not written become
 * `Undefined`, at which `ToString` stops. So "1.4" is held as 1, 4, -1, -1 and is written as "1.4"
 * again.
 */
#include "services/store/KovVersion.h"

#include <charconv>
#include <vector>

#include "runtime/core/Error.h"

namespace Kovenza::Engine::Web::Api::Store {

KovVersion KovVersion::Parse(std::string_view text) {
  constexpr std::size_t MinParts = 2;
  constexpr std::size_t MaxParts = 4;
  std::vector<int> parts;
  std::string_view rest = text;
  while (parts.size() < MaxParts) {
    const std::size_t dot = rest.find('.');
    const std::string_view digits = rest.substr(0, dot);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `from_chars` accepts a minus sign and stops quietly at the first other character, so both
    // are checked here. A number too large for an int shows in `error`.
    const bool isNumber = !digits.empty() && digits.front() != '-' &&
                          end == digits.data() + digits.size() && error == std::errc();
    if (!isNumber) break;
    parts.push_back(value);
    if (dot == std::string_view::npos) {
      rest = {};
      break;
    }
    rest.remove_prefix(dot + 1);
    if (rest.empty()) break;  // A closing dot is a part with no digits.
  }
  // Text left in `rest` was not understood: "1.4.x" leaves "x" and "1.2.3.4.5" leaves "5". "1.4."
  // leaves nothing, so the closing dot needs its own check.
  if (parts.size() < MinParts || !rest.empty() || text.ends_with('.')) {
    throw Runtime::ArgumentError("'{}' is no version number", text.substr(0, 64));
  }
  parts.resize(MaxParts, Undefined);
  return KovVersion(parts[0], parts[1], parts[2], parts[3]);
}

std::string KovVersion::ToString() const {
  std::string text = std::to_string(_parts[0]);
  for (std::size_t i = 1; i < _parts.size() && _parts[i] != Undefined; ++i) {
    text += '.' + std::to_string(_parts[i]);
  }
  return text;
}

}  // namespace Kovenza::Engine::Web::Api::Store
