#pragma once

#include "foundation/events/KovBaseEvent.h"
#include "gameplay/quest/KovQuest.h"

namespace Kovenza::Engine::Quest::Events {

struct KovQuestEvents {
  /// Its conditions are met and its first open goal has started.
  struct OnStarted : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Model::IKovQuest> Quest;
  };
  /// Its goals have been evaluated.
  struct OnUpdated : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Model::IKovQuest> Quest;
  };
  /// Comes again at each scene start; `IsGivenReward` is there to tell the first time.
  struct OnCompleted : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Model::IKovQuest> Quest;
  };
};

struct KovQuestGoalEvents {
  struct OnStarted : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Quest::Goal::IKovGoal> Goal;
  };
  struct OnUpdate : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Quest::Goal::IKovGoal> Goal;
  };
  struct OnCompleted : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Quest::Goal::IKovGoal> Goal;
  };
  /// Also for a goal that was already complete.
  struct OnSkip : Engine::Events::KovBaseEngineEvent {
    Runtime::Ref<Quest::Goal::IKovGoal> Goal;
  };
};

}  // namespace Kovenza::Engine::Quest::Events
