/*
 * Passes a link to SDL and logs a failure with SDL's reason instead of throwing.
 */
#include "runtime/host/SystemLinks.h"

#include <SDL.h>

#include "runtime/core/Log.h"

namespace Runtime {

void OpenWithSystem(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("Cannot open {}: {}", link, SDL_GetError());
}

}  // namespace Runtime
