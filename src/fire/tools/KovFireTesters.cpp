/*
 * Lets a developer try out fire by hand in a running scene. One component turns mouse clicks into
 * ignition or cooling at the surface under the pointer, and the other logs the damage at its own
 * position. Both work by polling in `OnFrame`.
 */
#include "fire/tools/KovFireTesters.h"

#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"
#include "runtime/graphics/Camera.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Systems::FireSystem::Test {

using Runtime::MouseButton;
using Runtime::Ref;
namespace Input = Runtime::Input;

namespace {

constexpr float MaxClickDistance = 100;
constexpr int IgnitionRangeCells = 1;
constexpr float CoolingAmount = 50;

// Empty when there is no main camera, the button was not pressed, or the ray hits nothing within
// `MaxClickDistance`.
std::optional<Runtime::RaycastHit> FindClick(MouseButton button) {
  const Ref<Runtime::Camera> camera = Runtime::Camera::GetMain();
  if (!camera || !Input::WasPressed(button)) return std::nullopt;
  return Runtime::Physics::Raycast(camera->ScreenPointToRay(Input::GetPointerPosition()),
                                   MaxClickDistance);
}

}  // namespace

void KovFireCreatorTester::Describe(Runtime::TypeBuilder<KovFireCreatorTester>& type) {
  type.Field("isEnabled", &KovFireCreatorTester::isEnabled)
      .Field("target", &KovFireCreatorTester::_target);
}

Ref<KovFireCreator> KovFireCreatorTester::GetTarget() const {
  // A target set in the field wins over a creator on the same object.
  return _target ? _target : GetComponent<KovFireCreator>();
}

void KovFireCreatorTester::OnFrame() {
  if (!isEnabled || !Input::IsHeld(Runtime::Key::LeftControl)) return;
  if (const auto hit = FindClick(MouseButton::Left)) {
    GetTarget()->StartFireAtWorldPosition(hit->point, IgnitionRangeCells);
  }
  // Tested apart from the left button, so pressing both in one frame ignites first and then cools.
  if (const auto hit = FindClick(MouseButton::Right)) {
    GetTarget()->CoolWorldPosition(hit->point, CoolingAmount);
  }
}

Ref<KovFireCreator> KovFireDamageTester::GetFireCreator() {
  return Runtime::FindOnce(_fireCreator, [] { return Runtime::FindFirst<KovFireCreator>(); });
}

void KovFireDamageTester::OnFrame() {
  const Ref<KovFireCreator> creator = GetFireCreator();
  if (!creator) return;
  const float damage = creator->GetDamage(GetTransform().GetPosition());
  // Zero damage is left out, or the log would gain a line in every frame away from the fire.
  if (damage > 0) Runtime::Log::Commentary(fmt::format("Damage: {}", damage));
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Test
