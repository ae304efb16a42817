#pragma once

#include <vector>

#include "game/kit/resources/ResourceData.h"
#include "runtime/scene/Component.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class Image;
}

namespace Stackyard {

class RuntimeResourceUIVariable;

/// The icon of a resource's counter on the screen.
class ResourceUI : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<ResourceUI>& type);

  void Initialize(Runtime::Ref<Runtime::Sprite> sprite);
  /// Punches the icon, from the start if it is still swinging.
  void PlayResourceImageEffect() { _tween.Restart(); }

  Runtime::Ref<Runtime::Image> ResourceImageScalable;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Runtime::Ref<RuntimeResourceUIVariable> _runtimeResourceUIVariable;
  Runtime::Tween _tween;
};

/// Lets assets find a counter icon, which they cannot refer to because it lives in a scene.
class RuntimeResourceUIVariable : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<RuntimeResourceUIVariable>& type);

  void ResetState() { RuntimeValue = _initialValue; }

  /// The icon that is enabled now.
  Runtime::Ref<ResourceUI> RuntimeValue;

 protected:
  void OnEnable() override { ResetState(); }

 private:
  Runtime::Ref<ResourceUI> _initialValue;
};

/// Holds the set-up of a screen's counters. It has no behaviour.
class MonitorCanvas : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<MonitorCanvas>& type);

  Runtime::Ref<ResourceUI> ResourceUITemplate;
  std::vector<Runtime::Ref<DataAssets::ResourceData>> Datas;
};

}  // namespace Stackyard
