#pragma once

#include <fmt/format.h>

#include "fire/FireModule.h"
#include "fire/creator/KovFireCreator.h"
#include "runtime/async/Workers.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::Systems::FireSystem {

struct BarnSetup {
  std::string creator = R"("dataPath": "PersistentDataPath")";  ///< The creator's fields.
  std::string children;  ///< More objects below the creator, each followed by a comma.
  float size = 4;
  Testing::ContentFiles files;
};

/// The scene "Barn": a cube of walls below a fire creator, away from the origin and turned.
class Barn : public Testing::TestApp {
 public:
  static constexpr Runtime::Vec3 Center{10, 0, 20};

  explicit Barn(BarnSetup setup = {})
      : TestApp({.registerTypes = RegisterFire, .files = Files(setup)}) {
    Runtime::Workers::Current().areAwaited = true;
  }

  KovFireCreator& GetCreator() { return Get<KovFireCreator>("Barn"); }
  std::filesystem::path GetGridFile() const { return GetDataFolder() / "Data/GridInfos/Barn.json"; }

  /// Runs until the fire has been started, or would have been.
  Model::KovGridInfo* Prepare() {
    Runtime::Workers::Current().areAwaited = true;
    RunFor(1.2);
    return GetCreator().GetGrid().get();
  }

 private:
  static Testing::ContentFiles Files(BarnSetup& setup) {
    setup.files.emplace_back("Barn.scene.json",
                             fmt::format(R"({{"objects": [{{
      "name": "Barn", "position": [10, 0, 20], "rotation": [0, 90, 0],
      "components": {{"KovFireCreator": {{ {} }} }},
      "children": [{} {{"name": "Walls", "components": {{"MeshRenderer": {{
        "mesh": {{"parts": [{{"size": {}}}]}},
        "materials": [{{"colors": {{"_Color": "#FF0000"}}}}, {{"floats": {{"_Mode": 2}}}}]}} }} }}]
    }}]}})",
                                         setup.creator, setup.children, setup.size));
    return setup.files;
  }
};

}  // namespace Kovenza::Engine::Systems::FireSystem
