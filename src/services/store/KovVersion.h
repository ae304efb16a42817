#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kovenza::Engine::Web::Api::Store {

/// A version number of two to four parts: major, minor, build and revision. A part that is not
/// written is -1, which is lower than any written one, so 1.4 comes before 1.4.0.
class KovVersion {
 public:
  static constexpr int Undefined = -1;

  /// Two to four dot-separated decimal numbers, each within a 32-bit integer. Anything else throws
  /// an `ArgumentError`.
  static KovVersion Parse(std::string_view text);

  KovVersion(int major, int minor, int build = Undefined, int revision = Undefined)
      : _parts{major, minor, build, revision} {}

  int GetMajor() const { return _parts[0]; }
  int GetMinor() const { return _parts[1]; }
  int GetBuild() const { return _parts[2]; }
  int GetRevision() const { return _parts[3]; }

  /// The written parts joined by dots.
  std::string ToString() const;

  friend bool operator==(const KovVersion&, const KovVersion&) = default;
  friend std::strong_ordering operator<=>(const KovVersion&, const KovVersion&) = default;

 private:
  std::array<std::int32_t, 4> _parts;
};

}  // namespace Kovenza::Engine::Web::Api::Store
