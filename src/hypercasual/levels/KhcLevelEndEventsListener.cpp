/*
 * Links the level events on the message bus to each other and to the level load service. A win and
 * a loss both lead to `OnEnd`, so code that only cares that a level is over can listen to that one
 * event, while the next and restart choices become calls on the service.
 */
#include "hypercasual/levels/KhcLevelEndEventsListener.h"

#include "foundation/events/KovMessageBus.h"

namespace Kovenza::HyperCasual::Engine::Level {

using Reactive::Engine::KovMessageBus;

void KhcLevelEndEventsListener::Construct(const KovDependencies& deps) {
  LevelLoadService = deps.Get<IKhcLevelLoadService>(0);
}

void KhcLevelEndEventsListener::OnStart() {
  // The service must be in place before the handlers are registered, since two of them call it
  // without a test.
  Construct({GetComponent<IKhcLevelLoadService>()});
  RegisterEventHandlers();
}

void KhcLevelEndEventsListener::RegisterEventHandlers() {
  using Self = KhcLevelEndEventsListener;
  using Events = KhcLevelEvents;
  KovMessageBus::OnEvent<Events::OnFail>().Subscribe<&Self::HandleOnFailLevelEvent>(this);
  KovMessageBus::OnEvent<Events::OnLoadNext>().Subscribe<&Self::HandleOnLoadNextLevelEvent>(this);
  KovMessageBus::OnEvent<Events::OnRestart>().Subscribe<&Self::HandleOnRestartLevelEvent>(this);
  KovMessageBus::OnEvent<Events::OnSuccess>().Subscribe<&Self::HandleOnSuccessLevelEvent>(this);
}

void KhcLevelEndEventsListener::HandleOnFailLevelEvent(const KhcLevelEvents::OnFail&) {
  // The new event starts with an empty delay; one that was set on `OnFail` is not passed on.
  KovMessageBus::Publish(KhcLevelEvents::OnEnd{});
}

void KhcLevelEndEventsListener::HandleOnLoadNextLevelEvent(const KhcLevelEvents::OnLoadNext&) {
  LevelLoadService->LoadNextLevel();
}

void KhcLevelEndEventsListener::HandleOnRestartLevelEvent(const KhcLevelEvents::OnRestart&) {
  LevelLoadService->RestartLevel();
}

void KhcLevelEndEventsListener::HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess&) {
  KovMessageBus::Publish(KhcLevelEvents::OnEnd{});
}

}  // namespace Kovenza::HyperCasual::Engine::Level
