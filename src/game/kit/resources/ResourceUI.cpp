/*
 * Drives a counter's icon and makes it reachable from assets. An enabled icon writes itself into a
 * shared variable asset and empties that variable when disabled, so readers must expect null in
 * between. The punch animation is built once on creation and replayed on demand, which means that
 * PlayResourceImageEffect needs OnCreate to have run.
 */
#include "game/kit/resources/ResourceUI.h"

#include "runtime/canvas/Image.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard {

using namespace Runtime;

namespace {

constexpr Vec3 Punch{0.7f};
constexpr float PunchSeconds = 0.3f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 0;

}  // namespace

void ResourceUI::Describe(TypeBuilder<ResourceUI>& type) {
  type.Field("ResourceImageScalable", &ResourceUI::ResourceImageScalable)
      .Field("_runtimeResourceUIVariable", &ResourceUI::_runtimeResourceUIVariable);
}

void ResourceUI::Initialize(Ref<Sprite> sprite) {
  ResourceImageScalable->sprite = std::move(sprite);
}

void ResourceUI::OnCreate() {
  // Starts paused so that the icon stays still until the first Restart, and reusable so that the
  // same tween can be played again after it has finished.
  _tween = Tweens::PunchScale(ResourceImageScalable->GetTransform(), Punch, PunchSeconds,
                              PunchVibrato, PunchElasticity)
               .SetReusable()
               .Pause();
}

// The last icon enabled replaces any earlier one, so a variable serves one icon at a time.
void ResourceUI::OnEnable() { _runtimeResourceUIVariable->RuntimeValue = this; }

void ResourceUI::OnDisable() { _runtimeResourceUIVariable->RuntimeValue = nullptr; }

void RuntimeResourceUIVariable::Describe(TypeBuilder<RuntimeResourceUIVariable>& type) {
  type.Field("_initialValue", &RuntimeResourceUIVariable::_initialValue);
}

void MonitorCanvas::Describe(TypeBuilder<MonitorCanvas>& type) {
  type.Field("ResourceUITemplate", &MonitorCanvas::ResourceUITemplate)
      .Field("Datas", &MonitorCanvas::Datas);
}

}  // namespace Stackyard
