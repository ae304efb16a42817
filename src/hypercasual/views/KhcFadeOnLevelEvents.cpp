/*
 * Drives the alpha of a HUD's canvas group from the level's start and end events. Both handlers
 * stop the tweens on the group, set the alpha that their fade begins from and run a short tween,
 * and the fade-out also deactivates the object when it completes.
 */
#include "hypercasual/views/KhcFadeOnLevelEvents.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::HyperCasual::Engine::Views {
namespace {

using Level::KhcLevelEvents;
using Reactive::Engine::KovMessageBus;

constexpr float FadeSeconds = 0.2f;

}  // namespace

void KhcFadeOnLevelEvents::Describe(Runtime::TypeBuilder<KhcFadeOnLevelEvents>& type) {
  type.Field("canvasGroup", &KhcFadeOnLevelEvents::_canvasGroup);
}

// Keeps the HUD transparent until a start event fades it in.
void KhcFadeOnLevelEvents::OnStart() { GetCanvasGroup().SetAlpha(0); }

void KhcFadeOnLevelEvents::RegisterEventHandlers() {
  using Self = KhcFadeOnLevelEvents;
  KovMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe<&Self::HandleOnStart>(this);
  KovMessageBus::OnEvent<KhcLevelEvents::OnEnd>().Subscribe<&Self::HandleOnEnd>(this);
}

void KhcFadeOnLevelEvents::UnRegisterEventHandlers() {
  // Tests the field instead of calling `GetCanvasGroup`, which would search for a group during
  // destruction and dereference the result.
  if (_canvasGroup) Runtime::Tweens::KillAll(*_canvasGroup);
}

// Each fade stops the other, so that the end of a fade-out cannot switch off a HUD that has come
// back.
void KhcFadeOnLevelEvents::HandleOnStart(const KhcLevelEvents::OnStart& /*event*/) {
  Runtime::Tweens::KillAll(GetCanvasGroup());
  GetCanvasGroup().SetAlpha(0);
  Runtime::Tweens::Fade(GetCanvasGroup(), 1, FadeSeconds);
}

void KhcFadeOnLevelEvents::HandleOnEnd(const KhcLevelEvents::OnEnd& /*event*/) {
  Runtime::Tweens::KillAll(GetCanvasGroup());
  // A fade-in that was cut short may have left the alpha at, say, 0.4. Starting from 1 makes the
  // fade-out cover its full range whatever came before.
  GetCanvasGroup().SetAlpha(1);
  Runtime::Tweens::Fade(GetCanvasGroup(), 0, FadeSeconds).OnComplete(this, [this] {
    GetSceneObject().SetActive(false);
  });
}

Runtime::CanvasGroup& KhcFadeOnLevelEvents::GetCanvasGroup() {
  return *Runtime::FindOnce(_canvasGroup, [this] { return GetComponent<Runtime::CanvasGroup>(); });
}

}  // namespace Kovenza::HyperCasual::Engine::Views
