/*
 * Stamps a name with local time down to the minute, so repeated calls within one minute give equal
 * names.
 */
#include "fire/files/KovGridInfoSerialization.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Kovenza::Engine::Systems::FireSystem::Serialization {

std::string KovByDateGridInfoFileNameGenerator::Generate(std::string_view name) const {
  return fmt::format("{}-{:%Y.%m.%d %H.%M}", name, fmt::localtime(std::time(nullptr)));
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Serialization
