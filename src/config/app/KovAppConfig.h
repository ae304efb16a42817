#pragma once

#include <memory>
#include <string>

#include "config/IKovConfig.h"
#include "runtime/core/Context.h"
#include "runtime/reflection/TypeBuilder.h"

namespace Kovenza::Engine::Data::Configuration::AppConfig::Model {

class IKovAppConfig {
 public:
  virtual ~IKovAppConfig() = default;
};

/// Application-wide settings that live in the key-value store. `KovAppConfigLoader` makes one of
/// every registered concrete subclass.
class KovAppConfigBase : public Runtime::Object, public virtual IKovAppConfig {
 public:
  /// Called by the loader once the object is ready for use.
  virtual void BecomeInstance() {}

  std::string GetDebugName() const override { return GetTypeInfo().name; }

 protected:
  KovAppConfigBase() = default;
};

/// An app config that any code reaches through its class `T`.
template <class T>
class KovAppConfigBaseOf : public KovAppConfigBase {
 public:
  /// Empty until a loader has been created.
  static Runtime::Ref<T> GetInstance() { return Runtime::Shared<Holder>().instance; }
  static void SetInstance(Runtime::Ref<T> instance) {
    Runtime::Shared<Holder>().instance = std::move(instance);
  }

  void BecomeInstance() override { SetInstance(static_cast<T*>(this)); }

 private:
  struct Holder {
    Runtime::Ref<T> instance;
  };
};

}  // namespace Kovenza::Engine::Data::Configuration::AppConfig::Model
