/*
 * Runs a countdown while the player stands in the trigger and scales the panel up when it ends.
 * Entering arms the countdown, `OnFrame` runs it down, and leaving cancels it and scales the panel
 * away.
 */
#include "game/store/upgrades/UpgradeInteraction.h"

#include "foundation/KovConstants.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
namespace KovTags = Kovenza::Engine::HardCodeds::KovTags;

namespace {

constexpr float OpenSeconds = 0.3f;
constexpr float CloseSeconds = 0.1f;

}  // namespace

void UpgradeInteraction::Describe(TypeBuilder<UpgradeInteraction>& type) {
  type.Field("countdownTime", &UpgradeInteraction::countdownTime)
      .Field("UpgradeUI", &UpgradeInteraction::UpgradeUI)
      .Field("ps", &UpgradeInteraction::ps);
}

void UpgradeInteraction::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(KovTags::Player)) return;
  ps->Play();
  isInInteraction = true;
  // Each entry starts the full wait again; time from an earlier visit does not count.
  timer = countdownTime;
}

void UpgradeInteraction::OnTriggerExit(Collider& other) {
  if (!other.HasTag(KovTags::Player)) return;
  isInInteraction = false;
  ClosePanel();
}

void UpgradeInteraction::OnFrame() {
  if (!isInInteraction) return;
  // The panel opens on the frame after the timer has run out: with 2 seconds and frames of 0.5,
  // four frames count down and the fifth opens.
  if (timer > 0) {
    timer -= Time::GetDelta();
  } else {
    // Disarms the countdown, so one visit opens the panel once.
    isInInteraction = false;
    OpenPanel();
  }
}

void UpgradeInteraction::OpenPanel() {
  Tweens::Scale(UpgradeUI->GetTransform(), Vec3(1), OpenSeconds).SetEase(Ease::OutCirc);
  Log::Commentary("Appear UI");
}

void UpgradeInteraction::ClosePanel() {
  // Opening takes longer than closing, and would have the last word.
  Tweens::KillAll(UpgradeUI->GetTransform());
  Tweens::Scale(UpgradeUI->GetTransform(), Vec3(), CloseSeconds);
}

}  // namespace Kovenza::Casaloft::Engine
