/*
 * Hands control to the runtime host, with `RegisterApp` as the registration callback.
 */
#include "app/AppModule.h"
#include "runtime/host/RunGame.h"

int main(int argc, char** argv) {
  return Runtime::RunGame(argc, argv, {"casaloft", &Kovenza::Casaloft::RegisterApp});
}
