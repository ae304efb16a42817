/*
 * Exercises small gameplay components one by one: a mesh generator, scene loaders, rotaters, a
 * render queue setter, a canvas group watcher and a position follower. Most tests write their
 * objects as JSON, let SceneOf wrap them into the first scene, then step the app and look at the
 * objects that remain or at their transforms. Exact frame counts and times matter, since several
 * components act by frame or by elapsed time.
 */
#include "gameplay/GameplayModule.h"
#include "gameplay/mesh/KovMeshGenerator.h"
#include "gameplay/scene/KovSceneLoaders.h"
#include "gameplay/utility/KovMaterialRenderQueueSetter.h"
#include "gameplay/utility/KovTargetPositionFollower.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "support/TestApp.h"

namespace {

using namespace Kovenza::Engine;
using namespace Kovenza::Engine::SceneManagement;
using namespace Runtime;
using namespace Testing;

/// A first scene of these objects, and two more with one object each.
TestSetup SceneOf(const std::string& objects) {
  // The order of the files matters: the loader test reaches Town by index 1 and Cave by index 2.
  return {.registerTypes = Kovenza::RegisterGameplay,
          .files = {{"Boot.scene.json", R"({"objects": [)" + objects + "]}"},
                    {"Town.scene.json", R"({"objects": [{"name": "House"}]})"},
                    {"Cave.scene.json", R"({"objects": [{"name": "Bat"}]})"}}};
}

TEST(MeshGenerator, MakesOneBoxForEachStraightRun) {
  TestApp app;
  const auto generator = app.Add<Drawing::KovMeshGenerator>();
  Drawing::Model::KovMeshGeneratorMeshData made;
  // The handler runs inside Generate, so the result can be read right after the call without a
  // step.
  generator->OnMeshGenerated.Subscribe([&](const auto& data) { made = data; });
  // Two equal points still make a box, a repeated point does not break a run, and a deviation of
  // 0.01 over one unit counts as straight. Turning back on itself starts a new run, so 0 to 2 to 0
  // makes two boxes.
  const struct {
    std::vector<Vec2> points;
    std::size_t boxes;
    float rightMost;
  } cases[] = {
      {{{1, 1}, {1, 1}}, 1, 1},
      {{{0, 0}, {0, 1}, {0, 1}, {0, 5}}, 1, 0},
      {{{-1, 0}, {-2, 0.01f}, {-3, 0}}, 1, -1},
      {{{0, 0}, {2, 0}, {0, 0}}, 2, 2},
      {{{0, 0}, {50, 0}, {100, 0}, {100, 1}}, 2, 100},
  };
  for (const auto& [points, boxes, rightMost] : cases) {
    generator->Generate(points);
    // A box has 8 vertices and 12 triangles, so two boxes give 16 vertices and 72 indices. Nothing
    // may carry over from the previous call.
    EXPECT_EQ(made.Mesh->GetVertices().size(), boxes * 8);
    EXPECT_EQ(made.Mesh->GetTriangles().size(), boxes * 36);
    EXPECT_EQ(made.RightMostPoint, rightMost);
  }

  const std::vector<Vec3>& vertices = made.Mesh->GetVertices();
  // Still the mesh of the last case. Its second box runs from (100, 0) to (100, 1), is 0.1 wide
  // and owns vertices 8 to 15.
  const Vec2 outline[] = {{100, 0}, {99.9f, 0}, {99.9f, 1}, {100, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(vertices[8 + i], IsNear(Vec3(outline[i], 0.975f), 0.026f));
    EXPECT_THAT(vertices[12 + i], IsNear(Vec3(outline[i], 0.75f)));
  }
  // The first index of the second box must point into that box's own vertices, past the 8 of the
  // first.
  EXPECT_EQ(made.Mesh->GetTriangles()[36], 12);
  EXPECT_THROW(generator->Generate(std::vector<Vec2>(1)), ArgumentError);
}

TEST(SceneLoading, AnInvokerWaitsInGameTimeAndOnlyKeptObjectsSurviveItsLoad) {
  TestApp app(SceneOf(R"(
      {"name": "Splash", "components": {"KovNonObservedAsyncSceneLoaderByName": {"SceneName": "Town"},
                                        "KovSceneInvokerAfterSeconds": {"sceneLoader": "."}}},
      {"name": "Music", "components": {"KovDontDestroyOnLoad": {}}},
      {"name": "Viewer"},
      {"name": "Remover", "components": {"KovLogViewerInvoker": {"reporter": "Viewer"}}})"));
  EXPECT_FALSE(FindObject("Viewer") || FindObject("Remover"));
  // At half speed 3.9 s are 1.95 s of game time, and 0.2 s more make 2.05. The load therefore
  // falls due at about 2 game seconds, the delay used when the scene gives none.
  Time::SetScale(0.5f);
  app.RunFor(3.9);
  EXPECT_FALSE(FindObject("House"));
  app.RunFor(0.2);
  EXPECT_TRUE(FindObject("House") && FindObject("Music"));
  EXPECT_FALSE(FindObject("Splash"));
}

TEST(SceneLoading, TheModeOfALoaderHoldsOnlyForItsOwnScene) {
  TestApp app(SceneOf(R"({"name": "Loader", "components": {
      "KovSceneLoaderByIndex": {"SceneBuildIndex": 1, "Mode": "Additive"},
      "KovSceneInvokerAfterSeconds": {"sceneLoader": ".", "seconds": 0}}})"));
  app.Step();
  EXPECT_TRUE(FindObject("House"));
  // The additive mode was set for scene 1, so the loader is still there to be called. Scene 2 is
  // loaded without that mode and replaces everything.
  app.Get<KovSceneLoaderByIndex>("Loader").Load(2);
  app.Step();
  EXPECT_TRUE(FindObject("Bat"));
  EXPECT_FALSE(FindObject("House") || FindObject("Loader"));
}

TEST(Rotaters, TurnAboutTheirOwnAxisByTheFrameOrByTheSecond) {
  TestApp app(SceneOf(R"(
      {"name": "Fan", "rotation": [0, 90, 0], "components": {"KovContinuousRotater": {}}},
      {"name": "Light", "rotation": [0, 90, 0], "components": {"KovContinuousBlobLightProjector": {}}})"));
  app.Step(29);
  EXPECT_THAT(app.Get("Fan").GetTransform().GetEulerAngles().z, testing::FloatNear(150, 0.01f));
  EXPECT_THAT(app.Get("Light").GetTransform().GetEulerAngles().z, testing::FloatNear(5, 0.01f));
  // Both objects are yawed by 90 degrees, so their own z axis points right. Turning about it
  // leaves the forward direction alone, while a turn about the world's z axis would swing it away.
  EXPECT_THAT(app.Get("Fan").GetTransform().GetForward(), IsNear(Axis::Right));
  EXPECT_THAT(app.Get("Light").GetTransform().GetForward(), IsNear(Axis::Right));
}

TEST(RenderQueueSetter, MovesItsActiveRenderersButNotOthersOfTheSameMaterial) {
  // All four renderers name the same material asset, so the setter must not write to the shared
  // one, or Other would change too.
  const std::string renderer = R"("MeshRenderer": {"materials": ["@Materials/Lit"]})";
  TestApp app(SceneOf(fmt::format(R"({{"name": "Other", "components": {{{0}}}}},
      {{"name": "Ghost", "components": {{{0}, "KovMaterialRenderQueueSetter": {{}}}}, "children": [
        {{"name": "Hat", "components": {{{0}}}}},
        {{"name": "Off", "active": false, "components": {{{0}}}}}]}})",
                                  renderer)));
  const auto queueOf = [&](const char* name) {
    return app.Get<MeshRenderer>(name).GetSharedMaterial()->GetRenderQueue();
  };
  EXPECT_EQ(queueOf("Ghost"), 3002);
  app.Get<KovMaterialRenderQueueSetter>("Ghost").SetValue(2500);
  EXPECT_EQ(queueOf("Hat"), 2500);
  // Inactive children are passed over and keep the queue of the asset.
  EXPECT_EQ(queueOf("Off"), 2000);
  EXPECT_EQ(queueOf("Other"), 2000);
}

TEST(SetActiveByCanvasGroupAlpha, GoesOnWatchingWhileItsObjectIsInactive) {
  TestApp app(
      SceneOf(R"({"name": "Panel", "components": {"KovSetActiveByCanvasGroupAlpha": {}}})"));
  // The second value is the telling one: the panel is inactive by then and must still notice that
  // its alpha has risen.
  for (const float alpha : {0.f, 0.01f, 0.f}) {
    app.Get<CanvasGroup>("Panel").SetAlpha(alpha);
    app.Step();
    EXPECT_EQ(app.Get("Panel").IsActive(), alpha > 0);
  }
}

TEST(TargetPositionFollower, TrailsItsTargetAtTheOffsetOfItsPose) {
  TestApp app;
  const auto follower = app.Add<KovTargetPositionFollower>();
  // Without a target these calls must do nothing, even when repeated.
  follower->ResetCamera();
  follower->SetCamera();
  follower->SetCamera();
  app.Step();
  EXPECT_EQ(follower->GetTransform().GetPosition(), Vec3());

  follower->Target = SceneObject::Create("Hero")->GetTransform();
  follower->Target->SetPosition({10, 0, 0});
  app.RunFor(0.3);
  // The follower eases towards x = 12 and has covered about 7.1 of it after 0.3 s. The offset is
  // (2, 9.1, -17.5), which is added to the target's position.
  EXPECT_NEAR(follower->GetTransform().GetPosition().x, 7.1f, 0.3f);
  app.RunFor(3);
  EXPECT_THAT(follower->GetTransform().GetPosition(), IsNear(Vec3(12, 9.1f, -17.5f)));
  EXPECT_THAT(follower->GetTransform().GetEulerAngles(), IsNear(Vec3(40, 350, 0), 0.01f));
}

}  // namespace
