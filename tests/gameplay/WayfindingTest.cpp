/*
 * Checks how AI controllers choose where a character goes next, how positions are sampled on a
 * navigation mesh, and how a guide line leads a mover to its goal. The controller tests place
 * target points in a plain app and ask for targets directly or let time run. The mesh tests share
 * a fixture that adds a floor with a navigation surface. In both groups the app has to exist
 * before anything is placed in it.
 */
#include "gameplay/GameplayModule.h"
#include "gameplay/ai/KovMoveTargetWithoutNoticeAITargetControllerBase.h"
#include "gameplay/ai/KovNavMeshExt.h"
#include "gameplay/ai/KovRandomAITargetController.h"
#include "gameplay/guide/KovPointPathDrawer.h"
#include "runtime/graphics/LineRenderer.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "support/Scenery.h"
#include "support/TestApp.h"

namespace {

using namespace Kovenza::Engine::AI;
using namespace Kovenza::Engine::AI::Extensions::KovNavMeshExt;
using namespace Runtime;
using namespace Testing;
using Kovenza::Engine::KovPointPathDrawer;
using testing::ElementsAre;
using testing::IsEmpty;

Ref<Transform> Mark(Vec3 position) { return Place<KovAITargetPoint>(position)->GetTransform(); }

template <class Controller>
Ref<Controller> AddCharacter() {
  const auto controller = Place<Controller>({});
  controller->Initialize(controller->GetTransform());
  return controller;
}

TEST(AITargets, ARandomControllerPicksAmongTheLivingPointsAndMeasuresOnTheLevel) {
  TestApp app;
  // On the level the point is 5 units away, from 3 along x and 4 along z, and its height of 9 is
  // ignored. A reach of exactly 5 is not enough, while 5.5 is.
  const auto point = Mark({3, 9, 4});
  const auto doomed = Mark({});
  const auto controller = AddCharacter<KovRandomAITargetController>();
  DestroyImmediately(doomed->GetSceneObject());
  // No target has been chosen yet, so there is no last one to go to.
  EXPECT_FALSE(controller->GoToLast());
  for (int i = 0; i < 10; ++i) ASSERT_EQ(controller->GoToNext(), point);
  EXPECT_FALSE(controller->IsReachedToTargetPosition(5));
  EXPECT_TRUE(controller->IsReachedToTargetPosition(5.5f));

  point->SetPosition({1, 2, 3});
  EXPECT_EQ(controller->GoToLast(), point);
  DestroyImmediately(point->GetSceneObject());
  // With the point destroyed there is no next target, but the position it last had is still
  // reported.
  EXPECT_FALSE(controller->GoToNext());
  EXPECT_EQ(controller->GetTargetPosition(), Vec3(1, 2, 3));
}

TEST(AITargets, ASequentialControllerVisitsEveryPointOncePerCycle) {
  TestApp app;
  std::vector points{Mark({}), Mark({}), Mark({})};
  const auto controller = AddCharacter<KovSequentialRandomAITargetController>();
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::vector<Ref<Transform>> visited;
    while (visited.size() < points.size()) visited.push_back(controller->GoToNext());
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(points));
    // The new point joins the next cycle, so the cycles cover 3, 4 and 5 points. The order within
    // a cycle is left open.
    points.push_back(Mark({}));
  }
}

struct Stalker : KovMoveTargetWithoutNoticeAITargetControllerBase {
  // A null prey stands for having no target at all.
  Ref<Transform> GetCurrentTarget() override { return prey; }

  Ref<Transform> prey;
};

TEST(AITargets, AStalkerAlternatesDetoursWithItsTargetUntilItHasArrived) {
  TestApp app;
  const auto stalker = AddCharacter<Stalker>();
  EXPECT_FALSE(stalker->GoToNext());
  app.RunFor(5);
  EXPECT_FALSE(stalker->IsReachedToTargetPosition(100));

  const auto prey = stalker->prey = Mark({40, 0, 0});
  app.RunFor(1);
  // Prey and detour take turns of 2 seconds. The single second before the loop puts each check in
  // the middle of a turn, away from the switch.
  for (int round = 0; round < 5; ++round) {
    EXPECT_EQ(stalker->GetTargetPosition(), prey->GetPosition());
    app.RunFor(2);
    // The detour lies 5 to 10 units from the stalker at the origin along both x and z, on either
    // side, hence the absolute value.
    const Vec3 aside = abs(stalker->GetTargetPosition());
    EXPECT_TRUE(aside.x >= 5 && aside.x <= 10 && aside.z >= 5 && aside.z <= 10 && aside.y == 0);
    // The detour is at most about 14.1 units away, yet a reach of 20 does not count as arrival
    // while the prey is 40 away.
    EXPECT_FALSE(stalker->IsReachedToTargetPosition(20));
    app.RunFor(2);
  }

  stalker->prey = nullptr;
  app.RunFor(10);
  EXPECT_NE(stalker->GetTargetPosition(), prey->GetPosition());
  // A reach of 41 covers the 40 units to the prey, so this counts as arrival. After it the detours
  // stop, and RunUntil has to give up without seeing the target leave the prey.
  EXPECT_TRUE(stalker->IsReachedToTargetPosition(41));
  stalker->prey = prey;
  app.Step();
  EXPECT_FALSE(app.RunUntil([&] { return stalker->GetTargetPosition() != prey->GetPosition(); }));
}

class OnTheMesh : public testing::Test {
 protected:
  template <class Samples>
  static std::vector<Vec3> PointsOf(Samples&& samples) {
    std::vector<Vec3> points;
    // Whole units hide the small offsets that sampling on the mesh leaves, so results can be
    // compared exactly.
    for (const auto& [element, hit] : samples) points.push_back(round(hit.position));
    return points;
  }

  std::vector<Vec3>& Line(const char* name) { return app.Get<LineRenderer>(name).points; }

  // The app is declared before the surface because members are built in order and the floor needs
  // a running app.
  TestApp app{{.registerTypes = Kovenza::RegisterGameplay}};
  Ref<NavMeshSurface> surface = PlaceFloor(30)->GetSceneObject().AddComponent<NavMeshSurface>();
};

TEST_F(OnTheMesh, SamplesComeInSourceOrderOrNearestFirstAndSkipWhatIsOutOfReach) {
  const std::vector<Vec3> spots{{4, 0, 0}, {0, 0, 2}, {0, 1.5f, 0}, {-2, 0, 0}};
  EXPECT_THAT(PointsOf(FindSamplePositions(spots)), ElementsAre(spots[0], spots[1], spots[3]));
  // With a range of 2 the spot 1.5 above the floor is found too, and lands on the origin. The
  // second and fourth spots are both 2 away and keep their source order.
  EXPECT_THAT(PointsOf(FindSoClosestSamplePoints(spots, {}, 2)),
              ElementsAre(Vec3(), spots[1], spots[3], spots[0]));
  // ~1 clears the lowest bit of the area mask, and without it nothing on this floor matches.
  EXPECT_THAT(PointsOf(FindSamplePositions(spots, 2, ~1)), IsEmpty());
}

TEST_F(OnTheMesh, SamplesAreTakenOnlyAsFarAsAskedAndAfreshEachTime) {
  const auto point = Place<KovAITargetPoint>({1, 0, 0});
  // Sampling the empty second entry would be an error.
  auto samples = FindSamplePoints(std::vector<Ref<SceneObject>>{point->GetSceneObject(), nullptr});
  EXPECT_THAT((*samples.begin()).second.position, IsNear(Vec3(1, 0, 0)));
  point->GetTransform().SetPosition({2, 0, 0});
  // Each begin() samples again, so the moved position shows up in the same range object.
  EXPECT_THAT((*samples.begin()).second.position, IsNear(Vec3(2, 0, 0)));
  EXPECT_THAT(PointsOf(FindSoClosestSamplePoints(FindAll<KovAITargetPoint>(), {})),
              ElementsAre(Vec3(2, 0, 0)));
}

TEST_F(OnTheMesh, TheGuideLineLeadsRoundAnObstacleAndEndsNearTheGoal) {
  // The box covers x from -5 to 5 and z from -2 to 2, right across the straight way from mover to
  // goal.
  PlaceBox({0, 1, 0}, {10, 2, 4})->GetTransform().SetParent(surface->GetTransform());
  const auto mover = Mark({1, 0, -10});
  const auto guide = KovPointPathDrawer::Create(mover, {1, 0, 10});
  int arrivals = 0;
  guide->OnReachTarget.Subscribe([&] { ++arrivals; });
  // A straight way would need two points, so a third proves a bend. The path line starts at the
  // goal, and the target line runs from the mover to the next corner, just outside the box corner
  // at (5, -2).
  ASSERT_GE(Line("PathLine").size(), 3u);
  EXPECT_THAT(Line("PathLine").front(), IsNear(Vec3(1, 0, 10)));
  EXPECT_THAT(Line("TargetLine"),
              ElementsAre(mover->GetPosition(), IsNear(Vec3(5.3f, 0, -2.3f), 0.4f)));

  // The reference turns null when the guide ends itself. At 0.1 units a frame, 600 frames allow 60
  // units, far more than the way round needs.
  for (int frame = 0; guide && frame < 600; ++frame) {
    mover->Translate(Normalized(Line("TargetLine").at(1) - mover->GetPosition()) * 0.1f);
    app.Step();
    const Vec3 fromMiddle = abs(mover->GetPosition());
    // The limits are half a unit inside the box, which leaves room for cutting a corner slightly.
    ASSERT_TRUE(fromMiddle.x > 4.5f || fromMiddle.z > 1.5f);
  }
  EXPECT_EQ(arrivals, 1);
  // Steps of 0.1 that stop on coming within 2 units end between 1.9 and 2, which the tolerance
  // covers.
  EXPECT_NEAR(distance(mover->GetPosition(), Vec3(1, 0, 10)), 1.95f, 0.06f);
}

TEST_F(OnTheMesh, TheGuideLineShowsNothingWhileThereIsNoWay) {
  const auto mover = Mark({-40, 0, 0});
  KovPointPathDrawer::Create(mover, {10, 0, 0});
  // The mover starts off the floor, steps onto it and leaves again, so the lines must both appear
  // and be cleared.
  for (const float x : {-40.f, -10.f, -40.f}) {
    mover->SetPosition({x, 0, 0});
    app.Step(15);
    const bool isOnTheMesh = x > -15;
    EXPECT_EQ(Line("TargetLine").size(), isOnTheMesh ? 2u : 0u);
    EXPECT_EQ(Line("PathLine").empty(), !isOnTheMesh);
  }
}

}  // namespace
