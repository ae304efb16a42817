/*
 * Generates a street of tiles when the player walks into an entrance, and removes it when the
 * player walks into a portal. Each test opens a scene with its own difficulty and length, moves
 * the player by setting the position, and then reads the groups and tiles found in the scene.
 */
#include "StoreContent.h"
#include "game/kit/levels/LevelGenerator.h"
#include "game/kit/levels/Tile.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Stackyard::LevelGeneration;

// DIFFICULTY and LENGTH stand bare, so the text is not valid JSON until Open has replaced both.
// The player starts at z -20, clear of the entrance trigger around -10.
constexpr auto Scene = R"({"objects": [
  {"name": "MainCharacter", "position": [0, 0, -20], "components": {
    "Rigidbody": {"useGravity": false}, "BoxCollider": {"size": 1},
    "ClipPlayer": {}, "SimpleAnimPlayer": {"_clipPlayer": "."},
    "ArcadeIdleMover": {"_rbd": ".", "_inputChannelSo": "@Data/InputChannel"}}},
  {"name": "Entrance", "position": [0, 0, -10], "components": {
    "BoxCollider": {"size": 2, "isTrigger": true},
    "LevelGenerationTrigger": {"_levelGenerator": "@Data/Generator", "_levelStartingPoint": "Start",
      "_backPortalSpawnPoint": [5, 0, 0], "_difficulty": DIFFICULTY, "_tileLength": LENGTH}}},
  {"name": "Start", "position": [0, 0, 100]}]})";

std::string GroupTemplate(std::string_view name) {
  // Doubled braces come out of fmt as single ones; only the name is filled in.
  return fmt::format(R"({{"name": "{}", "components": {{"Group": {{}}}}}})", name);
}

// A tile ends 10 units after its start and has its centre at 5; the positions expected below
// follow from these two numbers.
const ContentFiles Parts{
    {"Templates/Easy.template.json", GroupTemplate("Easy")},
    {"Templates/Fair.template.json", GroupTemplate("Fair")},
    {"Templates/Hard.template.json", GroupTemplate("Hard")},
    {"Templates/End.template.json", GroupTemplate("End")},
    {"Templates/Tile.template.json", R"({"name": "Tile", "components": {"Tile": {
        "_spawnRange": [1, 1], "_centerPoint": "Centre", "_endPoint": "End"}},
        "children": [{"name": "Centre", "position": [0, 0, 5]}, {"name": "End", "position": [0, 0, 10]}]})"},
    {"Templates/Portal.template.json", R"({"name": "Portal", "components": {
        "BoxCollider": {"size": 2, "isTrigger": true}, "Portal": {}}})"},
    {"Data/Street.asset.json", R"({"type": "LevelGeneratorData", "_tile": "@Templates/Tile",
        "_spawnableGroups": [{"Groups": ["@Templates/Easy"]}, {"Groups": ["@Templates/Fair"]},
                             {"Groups": ["@Templates/Hard"]}],
        "_levelEndGroup": {"Groups": ["@Templates/End"]}})"},
    {"Data/Generator.asset.json", R"({"type": "LevelGenerator", "_datas": ["@Data/Street"],
        "_townPortal": "@Templates/Portal"})"}};

class LevelGeneration : public testing::Test {
 protected:
  void Open(int difficulty, int length) {
    std::string scene = Scene;
    scene.replace(scene.find("DIFFICULTY"), 10, std::to_string(difficulty));
    scene.replace(scene.find("LENGTH"), 6, std::to_string(length));
    // Emplacing destroys the app of an earlier Open before the new one is stored, so one test can
    // open several levels.
    app.emplace(StoreSetup(scene, Parts));
  }
  void Walk(Vec3 position) {
    app->Get("MainCharacter").GetTransform().SetPosition(position);
    app->RunFor(0.2);
  }
  static std::vector<std::string> Groups() {
    std::vector<std::string> names;
    for (const Ref<Group>& group : FindAll<Group>())
      names.push_back(group->GetSceneObject().GetName());
    return names;
  }
  Vec3 Player() { return app->Get("MainCharacter").GetTransform().GetPosition(); }

  std::optional<TestApp> app;
};

TEST_F(LevelGeneration, SpendsTheBudgetOnTheHardestGroupsWhileItLasts) {
  Open(8, 4);
  Walk({0, 0, -10});
  EXPECT_FALSE(app->Get("Entrance").IsActive());
  // A budget of 8 lasts for Hard on all four tiles of the length; the End group comes on top.
  EXPECT_THAT(Groups(), testing::ElementsAre("Hard", "Hard", "Hard", "Hard", "End"));
  std::vector<float> tiles;
  for (const Ref<Tile>& tile : FindAll<Tile>())
    tiles.push_back(tile->GetTransform().GetPosition().z);
  // Three tiles are added to the length: 4 gives seven, from 100 to 160 in steps of 10, and a
  // length of 0 gives three. The last centre is therefore 160 + 5 = 165, where the player walks
  // next.
  EXPECT_THAT(tiles, testing::ElementsAre(100, 110, 120, 130, 140, 150, 160));

  // The far portal brings the player home and takes the level away.
  Walk({0, 0, 165});
  EXPECT_THAT(Player(), IsNear({0, 0, 0}, 0.1f));
  EXPECT_TRUE(FindAll<Tile>().empty());
  EXPECT_TRUE(app->Get("Entrance").IsActive());
}

TEST_F(LevelGeneration, ABudgetBelowTheHardestIsDrawnAtRandomAndTheBackPortalOnlyClears) {
  Open(1, 0);
  Walk({0, 0, -10});
  EXPECT_THAT(Groups(), testing::ElementsAre("End"));
  EXPECT_EQ(FindAll<Tile>().size(), 3u);
  // The back portal stands at the starting point plus its offset, (0, 0, 100) + (5, 0, 0). It
  // clears the tiles but leaves the player in place.
  Walk({5, 0, 100});
  EXPECT_THAT(Player(), IsNear({5, 0, 100}, 0.1f));
  EXPECT_TRUE(FindAll<Tile>().empty());

  Open(1, 6);
  Walk({0, 0, -10});
  const std::vector<std::string> groups = Groups();
  // Six tiles of the length and the end make seven groups. The draw is random, so the test checks
  // the count and the absence of Hard, not the sequence.
  EXPECT_EQ(groups.size(), 7u);
  EXPECT_EQ(std::ranges::count(groups, "Hard"), 0);
}

}  // namespace
}  // namespace Testing
