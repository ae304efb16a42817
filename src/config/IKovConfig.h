#pragma once

namespace Kovenza::Engine::Data::Configuration::AppConfig::Model {

/// A set of values that has defaults.
class IKovConfig {
 public:
  virtual ~IKovConfig() = default;

  virtual void LoadDefaults() = 0;
};

}  // namespace Kovenza::Engine::Data::Configuration::AppConfig::Model
