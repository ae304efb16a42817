#pragma once

#include <string>
#include <string_view>

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

/// Wraps a text as an [MS-NRBF] stream of exactly one string record (docs/saves/configuration.md).
class KovBinaryFormatter {
 public:
  virtual ~KovBinaryFormatter() = default;

  virtual std::string Serialize(std::string_view text) const;

  /// The text inside `bytes`. Any other layout is an error: no object is ever built from a file.
  virtual std::string Deserialize(std::string_view bytes) const;
};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
