/*
 * Checks the text format of grid files and what a fire creator does with the file it finds. The
 * format tests pass one fixed JSON text, or variants of it, to the reader and writer. The creator
 * tests place a text where the creator looks for it and let the app run. An unsound file gives an
 * error and no grid, while a sound one that doesn't fit the scene's meshes gives a warning and is
 * replaced.
 */
#include "Barn.h"
#include "fire/files/KovGridInfoJson.h"
#include "runtime/core/Files.h"
#include "runtime/reflection/Json.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json {
namespace {

using Model::KovGridInfo;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
namespace Files = Runtime::Files;

/// Two cells, the second of which belongs to mesh 1.
constexpr std::string_view StoredGrid =
    R"({"IsFireStarted":false,"Flammable":[false,true],"BorderEmit":[false,false],)"
    R"("FireSpreaded":[false,false],"Resolution":0.5,"HitPoint":[50.0,4.6],"LifeTime":[100.0,99.0],)"
    R"("MeshBurnAmount":[0.0,0.0],"Smoke":[0.0,0.25],"MeshToNodeMapping":{"1":[1]},)"
    R"("FlammableIndexes":[1],"FlammableIndexesHashSet":[1],"XLength":2,"YLength":1,"ZLength":1,)"
    R"("BorderIndexes":[0,1],"CellSize":{"x":0.75,"y":1.0,"z":1.0},"Maxs":{"x":1.5,"y":0.0,"z":0.0},)"
    R"("MaxsMinsDif":{"x":0.5,"y":0.0,"z":0.0},"Mins":{"x":1.0,"y":0.0,"z":0.0},)"
    R"("PivotPoint":{"x":0.0,"y":2.0,"z":0.0},)"
    R"("Positions":[{"x":1.0,"y":0.0,"z":0.0},{"x":1.5,"y":0.0,"z":0.0}],)"
    R"("ReferencePoint":{"x":0.0,"y":3.0,"z":0.0},)"
    R"("isFireStarted":false,"referencePoint":{"x":0.0,"y":3.0,"z":0.0},"resolution":0.5,)"
    R"("xLength":2,"yLength":1,"zLength":1,"mins":{"x":1.0,"y":0.0,"z":0.0},)"
    R"("maxs":{"x":1.5,"y":0.0,"z":0.0},"maxsMinsDif":{"x":0.5,"y":0.0,"z":0.0},)"
    R"("flammable":[false,true],"flammableIndexes":[1],"flammableIndexesHashSet":[1],)"
    R"("hitPoint":[50.0,4.6],"lifeTime":[100.0,99.0],"smoke":[0.0,0.25],"fireSpreaded":[false,false],)"
    R"("borderIndexes":[0,1],"borderEmit":[false,false],)"
    R"("positions":[{"x":1.0,"y":0.0,"z":0.0},{"x":1.5,"y":0.0,"z":0.0}],"meshBurnAmount":[0.0,0.0],)"
    R"("cellSize":{"x":0.75,"y":1.0,"z":1.0},"pivotPoint":{"x":0.0,"y":2.0,"z":0.0},)"
    R"("meshToNodeMapping":{"1":[1]}})";

/// The stored grid with one more key, which overrides the earlier ones.
std::string With(std::string_view member) {
  // The stored text loses its closing brace, then gains the member and a new brace, which the
  // format string has to write twice.
  return fmt::format("{},{}}}", StoredGrid.substr(0, StoredGrid.size() - 1), member);
}

std::string Replaced(std::string_view from, std::string_view to) {
  std::string text(StoredGrid);
  // Changes the first match only, which in the calls below is the capitalised key, and leaves the
  // later lowercase one alone. The text must occur, because replace throws when find comes back
  // empty-handed.
  return text.replace(text.find(from), from.size(), to);
}

TEST(FireGridFile, IsWrittenBackByteForByte) {
  Testing::TestApp app;
  // A missing file gives null, whereas a reader without any location throws.
  EXPECT_FALSE(Extensions::KovStringExt::ReadJsonGridInfoByFileName("Level3"));
  EXPECT_THROW(KovGridInfoJsonReader().Read(), Runtime::Error);

  KovGridInfoJsonWriter(std::make_shared<KovDefaultGridInfoJsonFileInfo>("Level3"))
      .Write(*KovGridInfoJsonReader().Read(StoredGrid));
  // Equality of bytes covers the order of keys, the doubled names and the number format, in which
  // 4.6 must not grow extra digits.
  EXPECT_EQ(Files::Read(app.GetDataFolder() / "Data/GridInfos/Level3.json"), StoredGrid);
  EXPECT_EQ(Extensions::KovStringExt::ReadJsonGridInfoByFileName("Level3")->hitPoint[1], 4.6f);
}

TEST(FireGridFile, TheLaterKeyDecidesAndMappingsAddUp) {
  const KovGridInfoJsonReader reader;
  // The earlier HitPoint says 7, and the later hitPoint puts 50 back.
  EXPECT_EQ(reader.Read(Replaced(R"("HitPoint":[50.0,)", R"("HitPoint":[7,)"))->hitPoint[0], 50);
  // Mappings are merged by mesh: entry 0 survives from the earlier key, while entry 1 is replaced
  // by the later list and not extended.
  EXPECT_THAT(reader.Read(Replaced(R"({"1":[1]})", R"({"0":[0],"1":[0]})"))->meshToNodeMapping,
              ElementsAre(Pair(0, ElementsAre(0)), Pair(1, ElementsAre(1))));
}

TEST(FireGridFile, AnUnsoundFileIsLoggedWithItsPathAndStartsNoFire) {
  // Some cases pass a careless check. The lengths -2 and -1 multiply to the right count of 2, and
  // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits. Index 2 is just past the two cells, and
  // one burn amount is too few when the mapping names mesh 1.
  const std::string cases[] = {
      "",
      "{}",
      std::string(StoredGrid.substr(0, 300)),
      With(R"("xLength":3)"),
      With(R"("xLength":-2,"yLength":-1)"),
      With(R"("xLength":65536,"yLength":65536)"),
      With(R"("smoke":[0])"),
      With(R"("flammableIndexes":[2])"),
      With(R"("borderIndexes":[-1])"),
      With(R"("meshToNodeMapping":{"1":[9]})"),
      With(R"("meshToNodeMapping":{"-1":[0]})"),
      With(R"("meshBurnAmount":[0])"),
  };
  // The second mesh matches the two burn amounts of StoredGrid.
  Barn barn({.children = R"({"components": {"MeshRenderer": {"mesh": "@Meshes/Cube",
                                                             "materials": [{}]}}},)"});
  for (const std::string& text : cases) {
    Files::Replace(barn.GetGridFile(), text);
    EXPECT_FALSE(barn.Prepare()) << text;
    EXPECT_THAT(barn.TakeErrors(), ElementsAre(HasSubstr(barn.GetGridFile().string())));
    barn.Restart();
  }

  // The unaltered text leads to a grid, so the errors above come from the alterations.
  Files::Replace(barn.GetGridFile(), StoredGrid);
  EXPECT_TRUE(barn.Prepare());
}

TEST(FireGridFile, AGridOfOtherMeshesIsBuiltAnew) {
  Barn barn;
  barn.Prepare();
  const std::string built = Files::Read(barn.GetGridFile());
  const auto with = [&](std::string_view member) {
    return fmt::format("{},{}}}", built.substr(0, built.size() - 1), member);
  };
  // Each text is sound in itself but doesn't fit this barn: another grid altogether, a shifted
  // lower corner, and a cell assigned to mesh 1 where the scene has only mesh 0.
  const std::string cases[] = {
      std::string(StoredGrid),
      with(R"("mins":{"x":-2.0,"y":-2.0,"z":-1.0})"),
      with(R"("meshToNodeMapping":{"1":[0]},"meshBurnAmount":[0.0,0.0])"),
  };
  for (const std::string& text : cases) {
    Files::Replace(barn.GetGridFile(), text);
    barn.Restart();
    ASSERT_TRUE(barn.Prepare());
    EXPECT_THAT(barn.TakeLog(Runtime::LogLevel::Warning),
                ElementsAre(AllOf(HasSubstr("Barn.json"), HasSubstr("built anew"))));
    // The new grid replaces the file and equals the first one byte for byte, so building must give
    // the same result each time.
    EXPECT_EQ(Files::Read(barn.GetGridFile()), built);
  }
}

TEST(FireGridFile, ShipsAsAResourceByDefault) {
  std::string shipped;
  {
    Barn builder;
    builder.Prepare();
    auto grid = KovGridInfoJsonReader().Read(Files::Read(builder.GetGridFile()));
    // The 12 marks the shipped grid. A freshly built one would not have it.
    grid->lifeTime[0] = 12;
    shipped = Runtime::Json::Write(*grid);
  }
  // With no fields set, the creator uses its default data path, where the shipped file is found.
  Barn barn({.creator = "", .files = {{"Data/GridInfos/Barn.json", shipped}}});
  const KovGridInfo* grid = barn.Prepare();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->lifeTime[0], 12);
  EXPECT_EQ(grid->referencePoint, Barn::Center);
  EXPECT_EQ(KovResourcesGridInfoJsonFileInfo("Barn").GetFullPath(), "Data/GridInfos/Barn");
}

/// The scene "Farm": three fire creators side by side, each over one box. The last two have the
/// same name once it is fit for a file, and the last can get a second box.
class Farm : public Testing::TestApp {
 public:
  Farm() : TestApp({.registerTypes = RegisterFire, .files = {{"Farm.scene.json", Scene}}}) {
    Runtime::Workers::Current().areAwaited = true;
  }

  /// Runs until the creators have their grids, the last one with a second box or without.
  std::vector<std::shared_ptr<KovGridInfo>> Prepare(bool isExtended) {
    Runtime::Workers::Current().areAwaited = true;
    // The box has to be switched before time runs, since the creators collect their meshes while
    // it does.
    Get("Extension").SetActive(isExtended);
    RunFor(1.2);
    std::vector<std::shared_ptr<KovGridInfo>> grids;
    // The test below pairs these grids with file names by index, so it relies on this order being
    // that of the scene.
    for (const auto& creator : Runtime::FindAll<KovFireCreator>()) {
      grids.push_back(creator->GetGrid());
    }
    return grids;
  }

  std::filesystem::path GetGridFile(std::string_view name) const {
    return GetDataFolder() / "Data/GridInfos" / fmt::format("{}.json", name);
  }

 private:
  // Characters unfit for a file become underscores, which turns both ../Shed and __/Shed into
  // ___Shed. As both lie below a Yard, their paths collide too.
  static constexpr const char* Scene = R"({"objects": [
    {"name": "Barn", "components": {"KovFireCreator": {"dataPath": "Default"}}, "children": [
      {"components": {"MeshRenderer": {"mesh": {"parts": [{"size": 4}]}, "materials": [{}]}}}]},
    {"name": "Yard", "children": [{"name": "../Shed", "position": [10, 0, 0],
     "components": {"KovFireCreator": {"dataPath": "Default"}}, "children": [
      {"components": {"MeshRenderer": {"mesh": {"parts": [{"size": 2}]}, "materials": [{}]}}}]}]},
    {"name": "Yard", "children": [{"name": "__/Shed", "position": [20, 0, 0],
     "components": {"KovFireCreator": {"dataPath": "Default"}}, "children": [
      {"components": {"MeshRenderer": {"mesh": {"parts": [{"size": 3}]}, "materials": [{}]}}},
      {"name": "Extension", "position": [0, 0, 4],
       "components": {"MeshRenderer": {"mesh": {"parts": [{"size": 1}]}, "materials": [{}]}}}]}]}
  ]})";
};

TEST(FireGridFile, EveryCreatorOfASceneKeepsAGridOfItsOwn) {
  // The first creator gets the scene's name alone, the second adds the path of its object, and the
  // third gets -2 for the collision.
  const std::string names[] = {"Farm", "Farm-Yard.___Shed", "Farm-Yard.___Shed-2"};
  const auto measure = [](const KovGridInfo& grid) {
    return std::pair(grid.GetLengths().x, std::ssize(grid.meshToNodeMapping));
  };
  // At two cells per unit, sizes 4, 2 and 3 give 8, 4 and 6 cells along x. The extra box lies
  // along z, so it adds a mesh but leaves x at 6.
  const std::pair<int, std::ptrdiff_t> small[] = {{8, 1}, {4, 1}, {6, 1}};
  const std::pair<int, std::ptrdiff_t> extended[] = {{8, 1}, {4, 1}, {6, 2}};

  Farm farm;
  bool wasExtended = false;
  // The four runs build the grids, read them back, rebuild the one that gained a box, and read
  // again.
  for (const bool isExtended : {false, false, true, true}) {
    const auto grids = farm.Prepare(isExtended);
    const auto warnings = farm.TakeLog(Runtime::LogLevel::Warning);
    // The exchange is reached only in extended runs and passes just the first time, so one warning
    // is expected in the third run and none in the fourth.
    if (isExtended && !std::exchange(wasExtended, true)) {
      EXPECT_THAT(warnings, ElementsAre(HasSubstr("Farm-Yard.___Shed-2.json")));
    } else {
      EXPECT_THAT(warnings, ElementsAre());
    }
    ASSERT_EQ(grids.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(grids[i]) << names[i];
      EXPECT_EQ(measure(*grids[i]), (isExtended ? extended : small)[i]) << names[i];
      const auto stored = KovGridInfoJsonReader().Read(Files::Read(farm.GetGridFile(names[i])));
      EXPECT_EQ(measure(*stored), measure(*grids[i])) << names[i];
    }
    farm.Restart();
  }
}

TEST(FireGridFile, ADatedNameEndsInTheLocalTime) {
  // Only the shape is checked, because the clock moves on. Dots stand between hours and minutes,
  // and there are no seconds.
  EXPECT_THAT(
      KovByDateGridInfoFileNameGenerator().Generate("Barn"),
      testing::MatchesRegex(R"(Barn-2[0-9]{3}\.[01][0-9]\.[0-3][0-9] [0-2][0-9]\.[0-5][0-9])"));
}

}  // namespace
}  // namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json
