/*
 * Drives fires in the barn scene, from building the grid through ignition, spreading and cooling
 * to sound, particles and the tools. Most tests let Barn::Prepare run until the grid exists, then
 * step the app and read hit points straight from that grid. Hit points fall as a cell catches fire
 * and rise as it is cooled. Workers are awaited so that results don't depend on timing, except in
 * the FireThreads tests, which switch this off after the app has been set up.
 */
#include "Barn.h"
#include "fire/files/KovGridInfoJson.h"
#include "fire/tools/KovFireExtinguish.h"
#include "fire/tools/KovFireStartPositionSetter.h"
#include "fire/tools/KovFireTesters.h"
#include "fire/tools/KovGridInfoGizmosDrawer.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Files.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/input/InputSystem.h"
#include "runtime/physics/Collider.h"

namespace Kovenza::Engine::Systems::FireSystem {
namespace {

using namespace Runtime;
using Model::KovGridInfo;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

// The barn is turned by 90 degrees, so a local x of 3 ends up at world z 17, one unit in front of
// the wall at z 18. The setter then moves the start to the nearest point of a collider.
constexpr const char* Spark =
    R"({"position": [3, 0, 0], "components": {"KovNearestColliderFireStartPositionSetter": {}}},)";
constexpr const char* QuickFire =
    R"("dataPath": "Default", "spreadInterval": 50, "fireSpreadPower": 10)";
/// The middle of the barn's wall that faces -z, which is where the spark is.
constexpr Vec3 FrontWall = Barn::Center - Vec3(0, 0, 2);

int CountBurning(const KovGridInfo& grid) {
  // A cell at exactly 0 counts as burning here, although GetDamage treats it as harmless.
  return static_cast<int>(std::ranges::count_if(
      grid.flammableIndexes, [&](int cell) { return grid.hitPoint[cell] <= 0; }));
}

float GetHitPointAt(const KovGridInfo& grid, Vec3 world) {
  // Only the centre is subtracted and no rotation undone, because the grid keeps to the world's
  // axes even though the barn is turned. The index is dereferenced unchecked, so the position must
  // lie inside the grid.
  return grid.hitPoint[*grid.GetGridIndexOfLocalPosition(world - Barn::Center)];
}

std::size_t CountParticles(Testing::TestApp& app, std::string_view effect) {
  return app.Get<ParticleSystem>(effect).GetParticles().size();
}

TEST(FireCreator, BuildsItsGridOnceAndThenReadsIt) {
  Barn barn;
  KovFireCreator& creator = barn.GetCreator();
  int announcements = 0;
  creator.OnGridCreated.Subscribe([&] { ++announcements; });
  // After 0.9 seconds there is no grid yet. The calls below must then do nothing, and the damage
  // must be 0.
  barn.RunFor(0.9);
  creator.StartFireAtWorldPosition(FrontWall, 1);
  creator.CoolWorldPosition(FrontWall, 1);
  creator.StopFire();
  EXPECT_EQ(creator.GetDamage(FrontWall), 0);
  EXPECT_FALSE(creator.GetGrid());

  barn.RunFor(3);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(creator.GetGrid()->pivotPoint, Barn::Center);
  EXPECT_FALSE(creator.GetGrid()->isFireStarted);
  EXPECT_TRUE(creator.IsFireExtinguished());

  using namespace Serialization::Json;
  const auto location = std::make_shared<KovPersistentGridInfoJsonFileInfo>("Barn");
  const auto stored = KovGridInfoJsonReader(location).Read();
  // The file holds a pivot of zero while the live grid has the barn's centre, so the position
  // comes from the scene and not from the file.
  EXPECT_EQ(stored->pivotPoint, Vec3());
  // The 12 serves as a mark: finding it after the restart proves that the grid was read and not
  // built again.
  stored->lifeTime[0] = 12;
  KovGridInfoJsonWriter(location).Write(*stored);
  barn.Restart();
  EXPECT_EQ(barn.Prepare()->lifeTime[0], 12);
}

TEST(FireCreator, UsesActiveMeshesWithAMaterialAndMakesThemSolid) {
  Barn barn({.children = R"(
    {"name": "Inactive", "active": false,
     "components": {"MeshRenderer": {"mesh": "@Meshes/Cube", "materials": [{}]}}},
    {"name": "Bare", "components": {"MeshRenderer": {"mesh": "@Meshes/Cube"}}},
    {"name": "Hidden", "components": {"BoxCollider": {},
       "MeshRenderer": {"enabled": false, "mesh": "@Meshes/Cube", "materials": [{}]}}},)"});
  // Walls and Hidden count. A disabled renderer still takes part, but an inactive object or one
  // without a material doesn't.
  EXPECT_EQ(barn.Prepare()->meshBurnAmount.size(), 2u);
  EXPECT_TRUE(barn.Get("Walls").GetComponent<MeshCollider>());
  // Hidden gets no mesh collider because it already has a box collider, the other two because they
  // take no part.
  for (const char* name : {"Inactive", "Bare", "Hidden"}) {
    EXPECT_FALSE(barn.Get(name).GetComponent<MeshCollider>()) << name;
  }
}

TEST(FireCreator, LogsWhyNoFireRuns) {
  {
    Barn barn;
    barn.Get("Walls").SetActive(false);
    EXPECT_FALSE(barn.Prepare());
    EXPECT_THAT(barn.TakeErrors(), ElementsAre(HasSubstr("can't find meshRenderers")));
  }
  {
    // Cells are half a unit wide, so 5000 units make 10000 cells along each axis and 10^12 in all,
    // far beyond a 32-bit index.
    Barn barn({.size = 5000});
    EXPECT_FALSE(barn.Prepare());
    EXPECT_THAT(barn.TakeErrors(), ElementsAre(HasSubstr("cells")));
  }
  Barn barn;
  // With a file named Data in the way, no GridInfos folder can exist below it. The failure leaves
  // the creator without a grid.
  Files::Replace(barn.GetDataFolder() / "Data", "a file where the folder should be");
  EXPECT_FALSE(barn.Prepare());
  EXPECT_THAT(barn.TakeErrors(), ElementsAre(HasSubstr("GridInfos")));
}

TEST(FireCreator, AFireSpreadsCharsSmokesAndSoundsUntilItIsStopped) {
  Barn barn({.creator = QuickFire, .children = Spark});
  const KovGridInfo& grid = *barn.Prepare();
  const AudioSource& sound = barn.Get<AudioSource>("FireAudio");
  EXPECT_LT(GetHitPointAt(grid, FrontWall), 0);
  // Few cells burn at first, so the full count after six more seconds must come from spreading.
  EXPECT_LT(CountBurning(grid), 50);
  EXPECT_TRUE(sound.IsPlaying());

  barn.RunFor(6);
  EXPECT_EQ(CountBurning(grid), std::ssize(grid.flammableIndexes));
  EXPECT_FALSE(barn.GetCreator().IsFireExtinguished());
  for (const char* effect : {"FireEffect", "Smoke", "SmokeEffect"}) {
    EXPECT_GT(CountParticles(barn, effect), 0u) << effect;
  }
  const auto materials = barn.Get<MeshRenderer>("Walls").GetSharedMaterials();
  EXPECT_EQ(materials[0]->GetFloat("_BurnAmount"), 1);
  EXPECT_EQ(materials[0]->GetColor(), Colors::Red);
  // The second material, whose _Mode is 2, gets no burn amount. The first gets it and keeps its
  // colour.
  EXPECT_FALSE(materials[1]->HasProperty("_BurnAmount"));

  barn.GetCreator().StopFire();
  barn.RunFor(2);
  EXPECT_TRUE(barn.GetCreator().IsFireExtinguished());
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(CountParticles(barn, "FireEffect"), 0u);
}

TEST(FireCreator, BurnsOnUnseenOnceDisabledAndFallsSilentWhenDestroyed) {
  Barn barn({.creator = QuickFire, .children = Spark});
  const KovGridInfo& grid = *barn.Prepare();
  // Switching the creator off ends the display for good: enabling it again brings no particles
  // back, yet the fire goes on spreading in the grid.
  barn.GetCreator().SetEnabled(false);
  barn.GetCreator().SetEnabled(true);
  barn.RunFor(3);
  EXPECT_GT(CountBurning(grid), 100);
  EXPECT_EQ(CountParticles(barn, "FireEffect"), 0u);

  Destroy(barn.GetCreator());
  barn.Step(2);
  // The effect object goes away with the creator, while the audio object remains and only stops
  // playing.
  EXPECT_FALSE(FindObject("FireEffect"));
  EXPECT_FALSE(barn.Get<AudioSource>("FireAudio").IsPlaying());
}

TEST(FireCreator, DamageFallsOffWithDistanceAndCountsOnlyCellsBelowZero) {
  Barn barn;
  KovGridInfo& grid = *barn.Prepare();
  const int cell = grid.flammableIndexes.back();
  // Damage is the depth below zero, lessened by distance up to 5 units: 25 * (1 - 2 / 5) = 15. At
  // 5 units and beyond it is 0 and never negative. A hit point of 0 or more does no harm.
  const struct {
    float hitPoint, distance, damage;
  } cases[] = {{-25, 2, 15}, {-25, 5, 0}, {-25, 6, 0}, {0, 0, 0}, {3, 0, 0}};
  for (const auto& [hitPoint, distance, damage] : cases) {
    grid.hitPoint[cell] = hitPoint;
    const Vec3 position = Barn::Center + grid.positions[cell] + Axis::Up * distance;
    EXPECT_NEAR(barn.GetCreator().GetDamage(position), damage, 1e-3f);
  }
}

TEST(FireDisplay, TheSoundGrowsWithTheFireAndEachOwedPuffIsShownOnce) {
  Testing::TestApp app;
  KovGridInfo grid;
  grid.InitializeDimensions(300, 1, 1);
  // The flags have to be set before EndInitialization, as in the gizmo test below.
  std::ranges::fill(grid.flammable, true);
  grid.EndInitialization();
  KovFireDisplay display;
  display.CreateSound();
  display.InitParticleSystems(SceneObject::Create("Fire")->GetTransform(), nullptr);

  const struct {
    int cells;
    float volume, pitch;
  } cases[] = {{100, 0.7f, 1.1f}, {300, 1, 1.2f}};
  for (const auto& [cells, volume, pitch] : cases) {
    // Each round starts at cell 0 again, so 100 and 300 are totals of burning cells and don't add
    // up to 400.
    for (int i = 0; i < cells; ++i) grid.hitPoint[i] = 0;
    display.AudioUpdate(grid, {});
    EXPECT_FLOAT_EQ(app.Get<AudioSource>("FireAudio").volume, volume);
    EXPECT_FLOAT_EQ(app.Get<AudioSource>("FireAudio").pitch, pitch);
  }

  grid.borderEmit[0] = true;
  grid.smoke[1] = 1;
  grid.smoke[2] = 1.1f;
  display.VisualizeSmoke(grid, {});
  // The second call must show nothing new. If the first didn't use up the border flag, there would
  // be two SmokeEffect particles.
  display.VisualizeSmoke(grid, {});
  EXPECT_EQ(CountParticles(app, "SmokeEffect"), 1u);
  EXPECT_EQ(CountParticles(app, "Smoke"), 3u);
}

// These two leave the workers to run freely. Their value shows under ThreadSanitizer.

TEST(FireThreads, TheMainThreadIgnitesCoolsAndReadsDuringPassesAndThenDestroysTheCreator) {
  Barn barn({.creator = R"("dataPath": "Default", "spreadInterval": 1)", .size = 12});
  barn.Prepare();
  // This has to come after Prepare, which makes the workers awaited again.
  Workers::Current().areAwaited = false;
  KovFireCreator& creator = barn.GetCreator();
  // The copy keeps the grid alive beyond the creator and makes the use count at the end
  // meaningful.
  const auto grid = creator.GetGrid();
  // At least 100 frames run, and more if no background pass has burnt the mesh by then, since the
  // timing of free workers varies.
  for (int frame = 0; frame < 100 || grid->meshBurnAmount[0] == 0; ++frame) {
    barn.Step();
    if (frame % 30 == 29) creator.StopFire();
    creator.CoolWorldPosition(Barn::Center - Vec3(6), 5);
    // Igniting comes last in the frame, after stopping and cooling, so the damage read next must
    // be above 0 whatever a pass is doing.
    creator.StartFireAtWorldPosition(Barn::Center - Vec3(6), 2);
    EXPECT_GT(creator.GetDamage(Barn::Center - Vec3(6)), 0);
  }
  Destroy(creator);
  barn.Step();
  // Only the test's own copy may be left: neither the destroyed creator nor a worker may still
  // hold the grid.
  EXPECT_EQ(grid.use_count(), 1);
}

TEST(FireThreads, ABuildOutlivesItsCreatorAndStillStoresTheGrid) {
  Barn barn({.size = 12});
  const auto startBuild = [&] {
    Workers::Current().areAwaited = false;
    // The effect object appears before the grid does, so seeing it without a grid catches the
    // creator in the middle of a build.
    ASSERT_TRUE(barn.RunUntil([] { return static_cast<bool>(FindObject("FireEffect")); }));
    ASSERT_FALSE(barn.GetCreator().GetGrid());
  };
  startBuild();
  barn.Restart();
  // A restart during the build leaves no file, so the one awaited below can only come from the
  // second build.
  ASSERT_FALSE(exists(barn.GetGridFile()));

  startBuild();
  DestroyImmediately(barn.Get("Barn"));
  // No creator is left to ask, so the file itself is polled. An ASSERT inside the lambda leaves
  // only the lambda, hence the check for failures, which keeps this loop from running forever.
  while (!exists(barn.GetGridFile()) && !testing::Test::HasFailure()) {
    barn.Step();
    EXPECT_THAT(barn.TakeErrors(), ElementsAre());
  }
}

TEST(FireTools, TheExtinguisherCoolsWhereItPointsInEveryStep) {
  Barn barn({.creator = R"("dataPath": "Default", "fireSpreadPower": 0)", .children = Spark});
  const KovGridInfo& grid = *barn.Prepare();
  Transform& nozzle = barn.Add<Extinguish::KovRaycastFireExtinguish>()->GetTransform();
  // The jet reaches the wall from 99 units away but not from 101. Without spreading power the cell
  // stays at -25 until it is cooled.
  nozzle.SetPosition(FrontWall - Vec3(0, 0, 101));
  barn.RunFor(1);
  EXPECT_EQ(GetHitPointAt(grid, FrontWall), -25);

  nozzle.SetPosition(FrontWall - Vec3(0, 0, 99));
  barn.RunFor(1);
  // One second has 50 steps of 0.15 each, which lift the cell by 7.5 to -17.5. The tolerance
  // allows for one step more or less.
  EXPECT_NEAR(GetHitPointAt(grid, FrontWall), -25 + 50 * 0.15f, 0.16f);
}

TEST(FireTools, SettersKeepTheirPositionWhenThereIsNothingToChoose) {
  Testing::TestApp app;
  const auto nearest = app.Add<Initialization::KovNearestColliderFireStartPositionSetter>();
  nearest->SetFireStartPosition({1, 2, 3});
  Transform& box = app.Add<BoxCollider>()->GetTransform();
  // The box is one unit wide. At 101 its face is too far away, so the position set above stays. At
  // 0.85 the face at 0.35 is chosen. At 0.2 the box contains the setter, whose own position is
  // then the nearest point.
  const struct {
    Vec3 boxAt, chosen;
  } cases[] = {{{101, 0, 0}, {1, 2, 3}}, {{0.85f, 0, 0}, {0.35f, 0, 0}}, {{0.2f, 0, 0}, {}}};
  for (const auto& [boxAt, chosen] : cases) {
    box.SetPosition(boxAt);
    nearest->Execute();
    EXPECT_THAT(nearest->GetFireStartPosition(), IsNear(chosen));
  }

  const auto vertex = app.Add<Initialization::KovRandomMeshFilterFireStartPositionSetter>();
  vertex->GetTransform().SetPosition({5, 0, 0});
  vertex->Execute();
  EXPECT_THAT(app.TakeLog(LogLevel::Info), testing::Contains(HasSubstr("Didn't found any")));
  const auto below = app.Add<MeshRenderer>();
  below->GetTransform().SetParent(vertex->GetTransform());
  // A mesh without vertices offers nothing to choose, so the start stays at its initial zero.
  below->mesh = Mesh::Create({});
  vertex->Execute();
  EXPECT_EQ(vertex->GetFireStartPosition(), Vec3());
  // A single vertex leaves nothing to chance: (0, 1, 0) seen from (5, 0, 0) gives (5, 1, 0).
  below->mesh = Mesh::Create({.vertices = {{0, 1, 0}}});
  vertex->Execute();
  EXPECT_EQ(vertex->GetFireStartPosition(), Vec3(5, 1, 0));
}

TEST(FireTools, TheTestersIgniteCoolAndReportDamage) {
  Barn barn({.creator = R"("dataPath": "Default", "fireSpreadPower": 0)"});
  const KovGridInfo& grid = *barn.Prepare();
  barn.Get("Barn").AddComponent<FireSystem::Test::KovFireCreatorTester>()->isEnabled = true;
  barn.Add<FireSystem::Test::KovFireDamageTester>()->GetTransform().SetPosition(FrontWall);
  // Without a camera a click finds nothing.
  for (const bool isDown : {true, false}) {
    InputSystem::Current().Push(KeyEvent{Key::LeftControl, isDown});
    InputSystem::Current().Push(MouseButtonEvent{MouseButton::Left, isDown, {}});
    barn.Step();
  }
  EXPECT_THAT(barn.TakeErrors(), ElementsAre());
  const auto camera = barn.Add<Camera>();
  camera->GetTransform().SetPosition(FrontWall - Vec3(0, 0, 10));
  // Presses all buttons within one step and releases them in the next, so that a combination is
  // seen as held together.
  const auto click = [&](std::vector<MouseButton> buttons) {
    const Vec2 at(camera->WorldToScreenPoint(FrontWall));
    for (const bool isDown : {true, false}) {
      for (const auto button : buttons)
        InputSystem::Current().Push(MouseButtonEvent{button, isDown, at});
      barn.Step();
    }
    return GetHitPointAt(grid, FrontWall);
  };

  // Without Control a click changes nothing, and 50 is the hit point of an untouched cell.
  EXPECT_EQ(click({MouseButton::Left}), 50);
  EXPECT_THAT(barn.TakeLog(LogLevel::Commentary), ElementsAre());
  // Control is never released, so it also holds for the last click. There the right button turns
  // igniting into cooling, which lifts -25 by 50 to 25.
  InputSystem::Current().Push(KeyEvent{Key::LeftControl, true});
  EXPECT_EQ(click({MouseButton::Left}), -25);
  EXPECT_THAT(barn.TakeLog(LogLevel::Commentary), testing::Contains(HasSubstr("Damage: ")));
  EXPECT_EQ(click({MouseButton::Right, MouseButton::Left}), 25);
}

TEST(FireTools, TheGizmoDrawsTheFirstModeThatIsOn) {
  Testing::TestApp app;
  KovGridInfo grid;
  grid.InitializeDimensions(6, 1, 1);
  grid.flammable = {0, 1, 0, 0, 1, 0};
  grid.hitPoint[1] = -15;
  grid.EndInitialization();
  const auto drawer = app.Add<Gizmos::KovGridInfoGizmosDrawer>();
  const auto draw = [&] {
    std::string nodes;
    // Each node becomes its cell, # if filled or : if not, and its green value, so one string
    // shows order and colour together.
    for (const auto& [cell, color, isFilled] : drawer->ListNodes(grid)) {
      nodes += fmt::format("{}{}{:.2f} ", cell, isFilled ? '#' : ':', color.g);
    }
    return nodes;
  };

  EXPECT_EQ(draw(), "");
  // No mode is switched off again, so every step shows that the newly set mode takes precedence
  // over those before it.
  drawer->isDrawSpreadMap = true;
  EXPECT_EQ(draw(), "1#0.46 2#0.92 ");
  drawer->isDrawAllSpreadMap = true;
  EXPECT_EQ(draw(), "1#0.46 2#0.92 4:1.00 ");
  drawer->isDrawFlammables = true;
  EXPECT_EQ(draw(), "0:1.00 2:1.00 3:1.00 5:1.00 1#0.00 4#0.00 ");
  drawer->isDrawBorders = true;
  // In a grid one cell high and deep, each cell lies on the border.
  EXPECT_EQ(draw(), "0#0.00 1#0.00 2#0.00 3#0.00 4#0.00 5#0.00 ");
}

}  // namespace
}  // namespace Kovenza::Engine::Systems::FireSystem
