/*
 * Walks agents over a navigation mesh and checks sampling, paths, arrival and avoidance. The
 * fixture starts an app and puts a NavMeshSurface on a floor 24 wide; tests add scenery beneath
 * it, send agents off and step until they stand. What counts as standing is settled in one place,
 * since nearly all waiting depends on it.
 */
#include "runtime/core/Random.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "support/Scenery.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using namespace Testing;

class Navigation : public testing::Test {
 protected:
  // The box becomes a child of the surface, so the obstacles and the areas belong to the same
  // hierarchy as the floor.
  Ref<BoxCollider> AddScenery(Vec3 center, Vec3 size) {
    const auto box = PlaceBox(center, size);
    box->GetTransform().SetParent(surface->GetTransform());
    return box;
  }

  static Ref<NavMeshAgent> Send(Vec3 from, Vec3 to) {
    const auto agent = Place<NavMeshAgent>(from);
    agent->SetDestination(to);
    return agent;
  }

  static Vec3 PositionOf(const Ref<NavMeshAgent>& agent) {
    return agent->GetTransform().GetPosition();
  }

  // An agent that was just sent has no path and no speed yet, so without the check for a pending
  // path it would pass as having arrived.
  static bool Stands(const Ref<NavMeshAgent>& agent) {
    return !agent->IsPathPending() && !agent->HasPath() && agent->GetVelocity() == Vec3();
  }

  // Members are built in this order: the app has to run before the floor can be placed, and it
  // outlives the reference to the surface.
  TestApp app;
  Ref<NavMeshSurface> surface = PlaceFloor(24)->GetSceneObject().AddComponent<NavMeshSurface>();
};

TEST_F(Navigation, SamplesWithinTheDistanceAndTheAreas) {
  // Area 3 corresponds to bit 3 of a mask, hence the 8 below; ~8 leaves just this area out.
  AddScenery({6, 0, 0}, {4, 0.25f, 4})->GetSceneObject().AddComponent<NavMeshModifier>()->area = 3;
  // The point hovers 1.5 above the floor, so a reach of 1 misses and a reach of 2 finds it.
  EXPECT_FALSE(NavMesh::SamplePosition({1, 1.5f, 2}, 1));
  const NavMeshHit hit = NavMesh::SamplePosition({1, 1.5f, 2}, 2).value();
  EXPECT_THAT(hit.position, IsNear(Vec3(1, 0, 2)));
  EXPECT_THAT(hit.normal, IsNear(Axis::Up, 0.05f));
  EXPECT_FLOAT_EQ(hit.distance, 1.5f);

  EXPECT_EQ(NavMesh::SamplePosition({6, 0, 0}, 1).value().mask, 8);
  EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 0}, 1, ~8));
  // A straight path has two corners, its start and its end. More than two means that it bends
  // round the excluded area.
  EXPECT_GT(NavMesh::CalculatePath({6, 0, -5}, {6, 0, 5}, ~8).corners.size(), 2u);

  surface->SetEnabled(false);
  EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
  EXPECT_TRUE(NavMesh::CalculatePath({}, {1, 0, 1}).corners.empty());
}

TEST_F(Navigation, AnAgentToldItsDestinationEveryFrameWalksRoundAnObstacleAtFullSpeed) {
  AddScenery({0, 1, 0}, {8, 2, 1});
  const Vec3 goal(0, 0, 4);
  const auto agent = Send({0, 0, -4}, goal);
  EXPECT_TRUE(agent->IsPathPending());
  app.Step();
  const float length = agent->GetRemainingDistance();
  // Straight through the box would be 8; the way round one of its ends is about 12.4.
  EXPECT_NEAR(length, 12.4f, 0.4f);

  int frames = 0;
  for (; !Stands(agent) && frames < 600; ++frames) {
    // Repeating the same goal must not start the search over, or an agent told every frame would
    // never get going.
    agent->SetDestination(goal);
    ASSERT_FALSE(agent->IsPathPending());
    app.Step();
    // The box reaches 4 along x and 0.5 along z. The agent's centre has to stay 0.15 clear of it
    // along at least one of the two axes.
    ASSERT_TRUE(std::abs(PositionOf(agent).x) > 4.15f || std::abs(PositionOf(agent).z) > 0.65f);
  }
  // Taking just the path's length divided by the speed shows that no time is lost at corners or to
  // the repeated orders.
  EXPECT_NEAR(frames * FrameSeconds, length / agent->speed, 0.15f);
  EXPECT_THAT(PositionOf(agent), IsNear(goal, 0.01f));
  EXPECT_GT(agent->GetTransform().GetForward().z, 0.5f);
  agent->SetDestination(goal);
  EXPECT_TRUE(Stands(agent));
}

TEST_F(Navigation, TwentyAgentsSentToOnePointAllArriveAndStandStill) {
  AddScenery({0, 1, 0}, {8, 2, 1});
  const Vec3 goal(1, 0, 5);
  std::vector<Ref<NavMeshAgent>> agents;
  for (int i = 0; i < 20; ++i) {
    // Four rows of five: agent 7, for example, starts at x 0 and z -4. Odd ones stop 0.5 short of
    // the goal and even ones go right up to it.
    agents.push_back(Send({i % 5 - 2, 0, -3 - i / 5}, goal));
    agents.back()->stoppingDistance = 0.5f * static_cast<float>(i % 2);
  }
  ASSERT_TRUE(app.RunUntil([&] { return std::ranges::all_of(agents, Stands); }, 8));
  for (const auto& agent : agents) {
    // Agents at rest must not push each other away: the ten without a stopping distance all end on
    // the same point.
    EXPECT_NEAR(distance(PositionOf(agent), goal), agent->stoppingDistance, 0.02f);
    EXPECT_LE(agent->GetRemainingDistance(), agent->stoppingDistance);
  }
}

TEST_F(Navigation, ADestinationInsideFurnitureIsTheNearestPointBesideIt) {
  // One is roomy enough to stand in, the other has a top nearer than its sides.
  for (const float height : {3.0f, 0.5f}) {
    const auto furniture = AddScenery({0, height / 2, 0}, {6, height, 4});
    // The scenery has changed, and in the second round the mesh was already in use with the first
    // piece of furniture.
    surface->Invalidate();
    const auto agent = Send({-8, 0, -8}, {0, 0, 0.5f});
    ASSERT_TRUE(app.RunUntil([&] { return Stands(agent); }));
    // The goal at z 0.5 is nearest to the side at z 2, and the agent's centre stays about 0.45
    // away from that side.
    EXPECT_THAT(PositionOf(agent), IsNear(Vec3(0, 0, 2.45f), 0.15f));
    EXPECT_FALSE(NavMesh::SamplePosition({}, 0.4f));
    Destroy(furniture->GetSceneObject());
    app.Step();
  }
}

TEST_F(Navigation, AgentsWalkIntoAnAreaOpenedLaterAndGoOnFromWhereTheyArePut) {
  // The wall spans the whole floor, so the goal is out of reach and the agent comes to rest on the
  // near side.
  const auto wall = AddScenery({0, 1, 0}, {24, 2, 0.1f});
  const auto agent = Send({0, 0, -4}, {0, 0, 8});
  ASSERT_TRUE(app.RunUntil([&] { return Stands(agent); }));
  EXPECT_LT(PositionOf(agent).z, 0);

  const auto late = Send({5, 0, -8}, {5, 0, 8});
  app.Step(10);
  // The late agent is under way at this moment and gets no new order, so it has to notice the
  // opening by itself. The other already stands and is told again.
  wall->GetSceneObject().SetActive(false);
  app.Step();
  agent->SetDestination({0, 0, 8});
  app.Step(10);
  // Moved while walking, the agent carries on from its new place to the same goal.
  agent->GetTransform().SetPosition({-2, 0, 8});
  app.RunFor(1);
  EXPECT_THAT(PositionOf(agent), IsNear(Vec3(0, 0, 8), 0.01f));
  // Moved after arriving, it stays put, which the exact comparison below confirms: a goal that was
  // reached no longer pulls.
  agent->GetTransform().SetPosition({1, 0, 1});
  ASSERT_TRUE(app.RunUntil([&] { return Stands(late); }));
  EXPECT_THAT(PositionOf(late), IsNear(Vec3(5, 0, 8), 0.01f));
  EXPECT_EQ(PositionOf(agent), Vec3(1, 0, 1));
}

TEST_F(Navigation, AgentsMeetingHeadOnPassEachOther) {
  const auto north = Send({0, 0, -5}, {0, 0, 5});
  const auto south = Send({0, 0, 5}, {0, 0, -5});
  float nearest = 10;
  ASSERT_TRUE(app.RunUntil([&] {
    // The condition is evaluated again and again during the run, so this keeps the smallest gap of
    // the whole walk.
    nearest = std::min(nearest, distance(PositionOf(north), PositionOf(south)));
    return Stands(north) && Stands(south);
  }));
  EXPECT_GT(nearest, 0.5f);
}

TEST_F(Navigation, NobodySticksInAClutteredRoom) {
  Random random(7);
  const auto anywhere = [&] {
    // The range goes past the floor's edge at 12, so some starts, goals and boxes lie off the
    // mesh.
    return Vec3(random.Range(-13.f, 13.f), 0, random.Range(-13.f, 13.f));
  };
  for (int i = 0; i < 40; ++i) {
    AddScenery(anywhere(), {random.Range(0.1f, 4.f), 2, 1})
        ->GetTransform()
        .SetEulerAngles({0, random.Range(0.f, 180.f), 0});
  }
  std::vector<Ref<NavMeshAgent>> agents;
  for (int i = 0; i < 30; ++i) {
    agents.push_back(Place<NavMeshAgent>(anywhere()));
    // The last five agents are extremely fast. At sixty frames a second, 200 means more than 3
    // units a frame, enough to leap over boxes and corners.
    agents.back()->speed = i < 25 ? random.Range(3.f, 8.f) : 200;
  }
  for (int round = 0; round < 30; ++round) {
    for (const auto& agent : agents) agent->SetDestination(anywhere());
    ASSERT_TRUE(app.RunUntil([&] { return std::ranges::all_of(agents, Stands); }, 20)) << round;
  }
}

}  // namespace
}  // namespace Runtime
