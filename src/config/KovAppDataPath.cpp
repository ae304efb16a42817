/*
 * Maps a `KovAppDataPath` to a folder of the running application: `Default` gives the content
 * folder, `PersistentDataPath` the data folder, and `Resources` gives nullopt.
 */
#include "config/KovAppDataPath.h"

#include "runtime/Application.h"

namespace Kovenza::Engine::Data::Model {

std::optional<std::filesystem::path> GetFolder(KovAppDataPath dataPath) {
  const auto& application = Runtime::Application::Current();
  if (dataPath == KovAppDataPath::Default) return application.GetContentFolder();
  if (dataPath == KovAppDataPath::PersistentDataPath) return application.GetDataFolder();
  return std::nullopt;
}

}  // namespace Kovenza::Engine::Data::Model
