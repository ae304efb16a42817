/*
 * Takes the quest out of the dependencies given to a condition; when there is none, it logs an
 * error with the class name and leaves `Quest` as it was.
 */
#include "gameplay/quest/KovCondition.h"

#include "gameplay/quest/KovQuest.h"
#include "runtime/core/Log.h"

namespace Kovenza::Engine::Quest::Condition::Model {

void KovCondition::Construct(const KovDependencies& deps) {
  if (const auto quest = deps.Find<Engine::Quest::Model::IKovQuest>()) {
    Quest = quest;
  } else {
    Runtime::Log::Error("{} not constructed. Can't find Quest!", GetTypeInfo().fullName);
  }
}

}  // namespace Kovenza::Engine::Quest::Condition::Model
