// Run to the flag without being seen.
//
// The levels are content built from the framework's parts: the level flow and its screens, the
// character rig, the camera, menus, popups, a quest, the tutorial overlay, a guard's sight and its
// patrol. The few components of the game itself are in game/.

#include "game/RunnerGame.h"
#include "runtime/host/RunGame.h"

int main(int argc, char** argv) {
  return Runtime::RunGame(argc, argv, {"example-runner", &RunnerExample::Register});
}
