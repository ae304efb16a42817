/*
 * Gathers the game, casual, UI and gameplay registrations behind one function, so that the host
 * needs a single callback.
 */
#include "app/AppModule.h"

#include "game/GameModule.h"
#include "gameplay/GameplayModule.h"
#include "hypercasual/HyperCasualModule.h"
#include "ui/UIModule.h"

namespace Kovenza::Casaloft {

void RegisterApp(Runtime::TypeRegistry& registry) {
  RegisterGame(registry);
  RegisterHyperCasual(registry);
  RegisterUI(registry);
  RegisterGameplay(registry);
}

}  // namespace Kovenza::Casaloft
