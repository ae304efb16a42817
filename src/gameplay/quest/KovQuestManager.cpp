/*
 * Starts the configured quests with their scene and tracks which are under way. OnCreate
 * subscribes to the quest events before OnStart constructs the quests, so events raised during
 * construction already find their handlers. From then on a started event lists a quest and a
 * completed event takes it off. StartQuest lists a quest itself, so one that still waits for its
 * conditions can be in the list too.
 */
#include "gameplay/quest/KovQuestManager.h"

#include <algorithm>

#include "config/services/KovCustomAssetConfigLocator.h"
#include "foundation/events/KovMessageBus.h"
#include "foundation/extensions/KovGUISkinExt.h"
#include "runtime/async/Timers.h"
#include "runtime/core/Error.h"

namespace Kovenza::Engine::Quest {

using Data::Configuration::CustomAsset::KovCustomAssetConfigLocator;
using Events::KovQuestEvents;
using Model::IKovQuest;
using Model::KovQuest;
using Reactive::Engine::KovMessageBus;
using Runtime::Ref;

const std::vector<Ref<KovQuest>>& KovQuestManager::GetQuests() {
  // Once a lookup has found quests, its result is kept, and quests registered later do not join
  // it.
  if (_quests.empty()) {
    _quests = KovCustomAssetConfigLocator::GetInstance()->GetAll<KovQuest>().ToVector();
  }
  return _quests;
}

void KovQuestManager::Construct() {
  // A quest whose content is broken must not keep the quests after it from starting.
  for (const Ref<KovQuest>& quest : GetQuests()) {
    try {
      quest->Construct({});
    } catch (...) {
      Runtime::ReportCurrentException(quest.Get());
    }
  }
}

void KovQuestManager::StartQuest(const Ref<IKovQuest>& quest, float startDelay) {
  if (!quest) return;
  // Listing comes before construction: should construction complete the quest, its entry is there
  // to be removed, while one added afterwards would stay. The captured copy of the reference
  // outlasts the caller's during the delay.
  const auto start = [this, quest] {
    AddToActiveQuest(quest);
    quest->Construct({});
  };
  // Zero or less runs before this call returns; 1.5 lists and constructs the quest 1.5 seconds
  // later.
  if (startDelay <= 0) return start();
  Runtime::After(this, startDelay, start);
}

void KovQuestManager::OnCreate() {
  KovSceneSingletonBase::OnCreate();
  RegisterEventHandlers();
}

void KovQuestManager::OnDestroy() {
  KovSceneSingletonBase::OnDestroy();
  UnRegisterEventHandlers();
}

void KovQuestManager::OnDrawGizmos() {
  constexpr int LinePixels = 25;
  const auto drawLine = [this](int line, std::string_view text) {
    Extensions::KovGUISkinExt::DrawText(text, GetTransform().GetPosition(), Runtime::Colors::Black,
                                        LinePixels, static_cast<float>(line * LinePixels));
  };
  if (_activeQuests.empty()) return;
  drawLine(0, fmt::format("Active Quest Count: {}", _activeQuests.size()));
  for (const Ref<IKovQuest>& active : _activeQuests) {
    // The open goal is found through KovQuest, not the interface, so other kinds of quest are
    // counted above but get no lines.
    const auto quest = active.As<KovQuest>();
    if (!quest) continue;
    const auto goal = quest->FindOpenGoal();
    drawLine(1, quest->GetAssetName());
    drawLine(2, goal ? goal->GetAssetName() : "");
  }
}

void KovQuestManager::RegisterEventHandlers() {
  KovMessageBus::OnEvent<KovQuestEvents::OnStarted>().Subscribe<&KovQuestManager::HandleOnStarted>(
      this);
  KovMessageBus::OnEvent<KovQuestEvents::OnCompleted>()
      .Subscribe<&KovQuestManager::HandleOnCompleted>(this);
}

void KovQuestManager::HandleOnStarted(const KovQuestEvents::OnStarted& event) {
  AddToActiveQuest(event.Quest);
}

void KovQuestManager::HandleOnCompleted(const KovQuestEvents::OnCompleted& event) {
  RemoveFromActiveQuests(event.Quest);
}

void KovQuestManager::AddToActiveQuest(const Ref<IKovQuest>& quest) {
  // A quest may arrive from StartQuest and again with its started event, yet is listed once.
  if (std::ranges::count(_activeQuests, quest) == 0) _activeQuests.push_back(quest);
}

void KovQuestManager::RemoveFromActiveQuests(const Ref<IKovQuest>& quest) {
  std::erase(_activeQuests, quest);
}

}  // namespace Kovenza::Engine::Quest
