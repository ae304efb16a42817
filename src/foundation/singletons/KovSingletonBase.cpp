/*
 * Creates a missing singleton on its own scene object and guards its initialisation against
 * repeats and re-entry.
 */
#include "foundation/singletons/KovSingletonBase.h"

#include "runtime/core/ScopedFlag.h"

namespace Kovenza::Engine::DesignPatterns::Singleton {

void KovSingletonComponent::Describe(Runtime::TypeBuilder<KovSingletonComponent>& type) {
  type.Field("isAutoInitialized", &KovSingletonComponent::_isAutoInitialized);
}

Runtime::Ref<KovSingletonComponent> KovSingletonComponent::CreateOnNewObject(
    const Runtime::TypeInfo& type) {
  const auto object = Runtime::SceneObject::Create(type.name);
  auto singleton = object->AddComponent(type).As<KovSingletonComponent>();
  // The name can only be asked for once the component exists, so the object starts out named after
  // the type.
  if (!singleton->GetName().empty()) object->SetName(singleton->GetName());
  return singleton;
}

void KovSingletonComponent::InitializeOnce(KovSingletonComponent& singleton) {
  // A finished singleton returns quietly; one still inside `Initialize` throws instead of
  // recursing. The flag lasts only as long as this call.
  if (singleton.IsInitialized()) return;
  if (singleton._isInitializing) {
    throw Runtime::Error("{} was accessed during its own initialisation", singleton.GetDebugName());
  }
  const Runtime::ScopedFlag initializing(singleton._isInitializing);
  singleton.Initialize();
}

}  // namespace Kovenza::Engine::DesignPatterns::Singleton
