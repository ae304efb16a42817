#pragma once

#include <vector>

#include "foundation/singletons/KovSceneSingletonBase.h"
#include "gameplay/quest/KovQuestEvents.h"

namespace Kovenza::Engine::Quest {

class IKovQuestManager {
 public:
  virtual ~IKovQuestManager() = default;

  virtual const std::vector<Runtime::Ref<Model::IKovQuest>>& GetActiveQuests() const = 0;
  /// After `startDelay` seconds of game time, lists the quest as active and constructs it.
  virtual void StartQuest(const Runtime::Ref<Model::IKovQuest>& quest, float startDelay) = 0;
};

/// Constructs every quest of the configuration when its scene starts, and keeps the list of those
/// that are under way.
class KovQuestManager : public DesignPatterns::Singleton::KovSceneSingletonBase<KovQuestManager>,
                        public virtual IKovQuestManager {
 public:
  const std::vector<Runtime::Ref<Model::IKovQuest>>& GetActiveQuests() const override {
    return _activeQuests;
  }
  /// In the order of registration; looked for again while there are none.
  virtual const std::vector<Runtime::Ref<Model::KovQuest>>& GetQuests();

  virtual void Construct();
  void StartQuest(const Runtime::Ref<Model::IKovQuest>& quest, float startDelay) override;

 protected:
  void OnCreate() override;
  void OnStart() override { Construct(); }
  void OnDestroy() override;
  void OnDrawGizmos() override;

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnStarted(const Events::KovQuestEvents::OnStarted& event);
  virtual void HandleOnCompleted(const Events::KovQuestEvents::OnCompleted& event);
  virtual void AddToActiveQuest(const Runtime::Ref<Model::IKovQuest>& quest);
  virtual void RemoveFromActiveQuests(const Runtime::Ref<Model::IKovQuest>& quest);

 private:
  std::vector<Runtime::Ref<Model::IKovQuest>> _activeQuests;
  std::vector<Runtime::Ref<Model::KovQuest>> _quests;
};

}  // namespace Kovenza::Engine::Quest
