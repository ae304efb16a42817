#pragma once

#include <string>

#include "foundation/KovInitializable.h"
#include "runtime/core/Context.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::DesignPatterns::Singleton {

/// What every component singleton has, whatever its type.
class KovSingletonComponent : public KovInitializable<Runtime::Component>,
                              public virtual IKovNamable {
 public:
  static void Describe(Runtime::TypeBuilder<KovSingletonComponent>& type);

  /// When not empty, the name of the object that is created for a missing singleton.
  const std::string& GetName() const override { return _name; }
  void SetName(std::string name) override { _name = std::move(name); }

 protected:
  KovSingletonComponent() = default;

  /// A new scene object that carries a singleton of class `type`.
  static Runtime::Ref<KovSingletonComponent> CreateOnNewObject(const Runtime::TypeInfo& type);
  static void InitializeOnce(KovSingletonComponent& singleton);

 private:
  std::string _name;
  bool _isInitializing = false;
};

/// The common base of `KovGlobalSingletonBase` and `KovSceneSingletonBase`. Main thread only.
///
/// `TInstance` is what `GetInstance` hands out, usually the service's interface; `TConcrete` is the
/// class that is looked for and created. A generic service keeps its code out of its header by
/// putting it in a plain subclass of `KovSingletonComponent` and naming that as `TBase`.
template <class TInstance, class TConcrete = TInstance, class TBase = KovSingletonComponent>
class KovSingletonBase : public TBase {
 protected:
  /// Finds a `TConcrete`, active or not, or else creates one; either way it is initialised.
  static Runtime::Ref<TConcrete> CreateNewInstance() {
    auto instance = Runtime::FindFirst<TConcrete>(Runtime::Inactive::Include);
    if (!instance) {
      instance = TBase::CreateOnNewObject(Runtime::TypeOf<TConcrete>()).template As<TConcrete>();
    }
    TBase::InitializeOnce(*instance);
    return instance;
  }

  /// True once the application has quit or any object of this type has been destroyed.
  static bool IsShuttingDown() { return Runtime::Shared<Shutdown>().hasBegun; }

  void OnQuit() override {
    TBase::OnQuit();
    Runtime::Shared<Shutdown>().hasBegun = true;
  }

  void OnDestroy() override {
    TBase::OnDestroy();
    Runtime::Shared<Shutdown>().hasBegun = true;
  }

 private:
  struct Shutdown {
    bool hasBegun = false;
  };
};

}  // namespace Kovenza::Engine::DesignPatterns::Singleton
