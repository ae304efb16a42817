/*
 * Checks trigger reports, rigid bodies, hinges and spatial queries against an app stepped frame by
 * frame. The Triggers fixture pairs a zone with a guest; each step lets the physics advance and
 * then takes what the Recorder on the zone has heard. Walker drives a body by its velocity and
 * keeps the position seen in each frame, so that the body tests can judge single frames as well as
 * the end. Expected positions follow from the sizes of the shapes, such as the radius of 0.5 of
 * the sphere and the capsule.
 */
#include "runtime/core/Time.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/Primitives.h"
#include "runtime/physics/HingeJoint.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody.h"
#include "support/Scenery.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// A frame does not have to contain a physics step, so frames are run until the step counter moves.
// Stepping a single frame could leave a trigger test with nothing to read.
void StepPhysics(TestApp& app) {
  const auto before = Context::Current().GetClock().step;
  while (Context::Current().GetClock().step == before) app.Step();
}

class Recorder : public Component {
 public:
  // Taking also empties the list, so each call returns what was reported since the previous one.
  std::vector<std::string> Take() { return std::exchange(_reports, {}); }

  std::function<void(Collider&)> onEnter;

 protected:
  void OnTriggerEnter(Collider& other) override {
    Note("enter ", other);
    // The hook runs after the report is noted, so a handler may destroy the other object without
    // losing the entry.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay ", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }

 private:
  void Note(const char* what, Collider& other) {
    // The name is copied into the text, so a report stays valid after its collider is gone.
    _reports.push_back(what + other.GetSceneObject().GetName());
  }

  std::vector<std::string> _reports;
};

class Triggers : public testing::Test {
 protected:
  Triggers() { zone->SetTrigger(true); }

  std::vector<std::string> NextStep() {
    StepPhysics(app);
    return heard->Take();
  }

  // The project's layers start at 6: Zone is 6 and Guest is 7, and Zone meets nothing but Guest.
  // Objects are not on these layers until a test puts them there.
  TestApp app{{.files = {{"project.json", R"({"layers": ["Zone", "Guest"],
                                              "contacts": {"Zone": ["Guest"]}})"}}}};
  // The zone is a cube of side 2 around the origin, so its faces lie at 1 and the guest starts in
  // its middle.
  Ref<BoxCollider> zone = PlaceBox({}, Vec3(2), "Zone");
  Ref<Recorder> heard = zone->GetSceneObject().AddComponent<Recorder>();
  Ref<SphereCollider> guest = Place<SphereCollider>({}, "Guest");
};

TEST_F(Triggers, ReportToBothObjectsByShapeRatherThanByBounds) {
  const auto guestHeard = guest->GetSceneObject().AddComponent<Recorder>();
  // The corner of the zone is at (1, 1). From 1.4 the gap is 0.4 on both axes, about 0.57 in all,
  // so the sphere misses although the bounds overlap. From 1.3 the gap is about 0.42 and the
  // sphere touches.
  guest->GetTransform().SetPosition({1.4f, 0, 1.4f});
  EXPECT_THAT(NextStep(), IsEmpty());

  guest->GetTransform().SetPosition({1.3f, 0, 1.3f});
  // The step that begins a contact reports both enter and stay.
  EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest"));
  EXPECT_THAT(NextStep(), ElementsAre("stay Guest"));
  // At half scale the radius is 0.25, less than the 0.42 to the corner, so a change of scale alone
  // ends the contact.
  guest->GetTransform().SetLocalScale(Vec3(0.5f));
  EXPECT_THAT(NextStep(), ElementsAre("exit Guest"));
  EXPECT_THAT(guestHeard->Take(), ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));
}

TEST_F(Triggers, ReportExitAtTheNextStepWhenEitherSideIsSwitchedOff) {
  const std::function<void(bool)> switches[] = {
      [&](bool on) { zone->SetEnabled(on); }, [&](bool on) { guest->SetEnabled(on); },
      [&](bool on) { zone->GetSceneObject().SetActive(on); },
      [&](bool on) { guest->GetSceneObject().SetActive(on); }};
  NextStep();
  for (const auto& turn : switches) {
    turn(false);
    // Switching off reports nothing by itself; the exit comes with the next step.
    EXPECT_THAT(heard->Take(), IsEmpty());
    EXPECT_THAT(NextStep(), ElementsAre("exit Guest"));
    turn(true);
    EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest"));
  }
}

TEST_F(Triggers, EnterAgainWithoutExitAfterOffAndOnBetweenSteps) {
  NextStep();
  zone->SetEnabled(false);
  // The line comes down at x 0.9, within the zone's reach of 1 but beyond the guest's 0.5. With
  // the zone off it must meet nothing, without waiting for a step.
  EXPECT_FALSE(Physics::Linecast({0.9f, 5, 0}, {0.9f, 0, 0}));
  zone->SetEnabled(true);
  // The contact was forgotten when the zone went off, so the step reports a fresh enter and no
  // exit, even though the two overlapped before and after.
  EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest"));
  EXPECT_THAT(NextStep(), ElementsAre("stay Guest"));
}

TEST_F(Triggers, KeepOneContactPerPairOfCollidersOnLayersThatMeet) {
  zone->GetSceneObject().AddComponent<BoxCollider>()->SetTrigger(true);
  zone->GetSceneObject().SetLayer(6);
  // The zone object is on layer 6 while the guest is not yet on 7, so neither of the two boxes
  // meets it.
  EXPECT_THAT(NextStep(), IsEmpty());
  guest->GetSceneObject().SetLayer(7);
  // The reports count pairs of colliders, not pairs of objects, so each of the two boxes on the
  // zone brings its own enter and stay.
  EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest", "enter Guest", "stay Guest"));
  zone->SetEnabled(false);
  // Switching off one box ends its pair while the other pair carries on.
  EXPECT_THAT(NextStep(), ElementsAre("exit Guest", "stay Guest"));
}

// The physics hears of these rather than looking at every collider in every step.
TEST_F(Triggers, NoticeEachChangeMadeBetweenSteps) {
  const Ref<Transform> holder = SceneObject::Create("Holder")->GetTransform();
  guest->GetTransform().SetParent(holder);
  // The guest reaches in to x 0.8, past the zone's face at 1. It hangs from a holder so that it
  // can be moved without its own local position being touched.
  guest->GetTransform().SetLocalPosition({1.3f, 0, 0});
  // Passing true parts the pair and passing false restores it. A zone of size 1 has its face at
  // 0.5, short of the guest's 0.8, so shrinking parts them as well.
  const std::pair<const char*, std::function<void(bool)>> changes[] = {
      {"the guest's parent moves",
       [&](bool away) { holder->SetPosition({away ? 5.0f : 0, 0, 0}); }},
      {"the zone stops being a trigger", [&](bool away) { zone->SetTrigger(!away); }},
      {"the zone shrinks", [&](bool away) { zone->SetSize(Vec3(away ? 1.0f : 2.0f)); }},
  };
  EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest"));
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change(true);
    EXPECT_THAT(NextStep(), ElementsAre("exit Guest"));
    change(false);
    EXPECT_THAT(NextStep(), ElementsAre("enter Guest", "stay Guest"));
  }
}

TEST_F(Triggers, SurviveHandlersThatDestroyCreateAndQuery) {
  const auto second = Place<SphereCollider>({}, "Second");
  heard->onEnter = [&](Collider& other) {
    // Lets the handler act for the guest alone; otherwise the capsule's arrival in the next step
    // would set it off again.
    if (&other != guest.Get()) return;
    // The second sphere is in the zone too and dies before its turn, so its pending enter must be
    // dropped rather than delivered to a dead object.
    DestroyImmediately(second->GetSceneObject());
    DestroyImmediately(other.GetSceneObject());
    Place<CapsuleCollider>({}, "Late");
    Physics::Linecast({0, 5, 0}, {});
  };
  // The guest died during its own enter, so no stay follows, and the capsule made in the meantime
  // has to wait for the next step.
  EXPECT_THAT(NextStep(), ElementsAre("enter Guest"));
  EXPECT_THAT(NextStep(), ElementsAre("enter Late", "stay Late"));
}

/// Drives its body like a player, and notes where a camera would see it.
class Walker : public Component {
 public:
  static Ref<Walker> Create(Vec3 position) {
    SceneObject& object = Place<CapsuleCollider>(position)->GetSceneObject();
    // Raising the capsule by 1 puts the object's position at its feet, so a walker standing on the
    // floor is at y 0.
    object.GetComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    const auto walker = object.AddComponent<Walker>();
    walker->body = object.AddComponent<Rigidbody>();
    // Frozen rotation keeps the capsule upright, and zero friction lets it slide along walls
    // instead of clinging to them.
    walker->body->frozenRotation = Axes::All;
    walker->body->friction = 0;
    return walker;
  }

  Ref<Rigidbody> body;
  Vec3 wanted;
  std::vector<Vec3> seen;

 protected:
  // The vertical speed is kept, or gravity would be undone in every step and the walker would not
  // fall properly.
  void OnPhysicsStep() override { body->velocity = {wanted.x, body->velocity.y, wanted.z}; }
  void OnLateFrame() override { seen.push_back(GetTransform().GetPosition()); }
};

TEST(Rigidbody, LandsAndThenMovesEvenlyInEveryFrameWhileBeingTurned) {
  TestApp app;
  PlaceFloor(40);
  const auto walker = Walker::Create({0, 3, 0});
  app.RunFor(2);
  EXPECT_THAT(walker->seen.back(), IsNear(Vec3(), 0.02f));

  walker->wanted = {6, 0, 0};
  // A few frames to get up to speed before the movement of each single frame is measured.
  app.Step(5);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = walker->seen.back();
    walker->GetTransform().SetEulerAngles({0, frame, 0});
    app.Step();
    // A speed of 6 is 0.1 per frame at sixty frames a second. Frames and physics steps need not
    // line up, so an uneven step here would be visible as a stutter.
    ASSERT_THAT(walker->seen.back() - before, IsNear(Vec3(0.1f, 0, 0)));
  }
  // Physics may not turn the body, but a rotation set by game code stays: the last one set was 59.
  EXPECT_THAT(walker->GetTransform().GetEulerAngles(), IsNear(Vec3(0, 59, 0)));

  walker->wanted = {};
  walker->GetTransform().SetPosition({-9, 0, 4});
  app.Step(3);
  EXPECT_THAT(walker->seen.back(), IsNear(Vec3(-9, 0, 4), 0.02f));
}

TEST(Rigidbody, SlidesAlongAThinWallIntoTheCornerAtAnySpeed) {
  // At 5000 the walker would cover over 80 units in a frame, far more than the walls' thickness of
  // 0.1, so testing for overlap at the end of a move would not stop it.
  for (const float speed : {4.0f, 100.0f, 5000.0f}) {
    TestApp app;
    PlaceFloor(40);
    PlaceBox({3, 1, 0}, {0.1f, 2, 40});
    PlaceBox({0, 1, 8}, {40, 2, 0.1f});
    const auto walker = Walker::Create({});
    // The direction has length 1, so the product has exactly the given speed.
    walker->wanted = Vec3(0.8f, 0, 0.6f) * speed;
    app.RunFor(5);
    for (const Vec3& position : walker->seen) {
      ASSERT_TRUE(position.x < 2.5f && position.z < 7.5f && std::abs(position.y) < 0.05f)
          << speed << " " << testing::PrintToString(position);
    }
    // The wall's centre at 3 less half its thickness, 0.05, and the capsule's radius, 0.5, leaves
    // x 2.45; likewise 8 leaves z 7.45.
    EXPECT_THAT(walker->seen.back(), IsNear(Vec3(2.45f, 0, 7.45f), 0.03f)) << speed;
  }
}

TEST(Rigidbody, TakesItsFormFromItsChildrenAndKeepsFrozenAxes) {
  TestApp app;
  PlaceFloor(40);
  const auto body = Place<Rigidbody>({1, 4, 1});
  body->frozenPosition = Axes::X;
  body->frozenRotation = Axes::All;
  // This push is along the frozen axis, so x has to remain 1.
  body->velocity = {5, 0, 0};
  const auto foot = PlaceBox({1, 2.5f, 1}, Vec3(1));
  foot->GetTransform().SetParent(body->GetTransform());
  PlaceBox({1, 4, 1}, Vec3(1))->GetTransform().SetParent(body->GetTransform());
  app.RunFor(2);
  // The foot's underside is 2 below the body, at 2 against 4, so the body comes to rest at y 2.
  // Once the foot is gone the other box reaches 0.5 below it, hence the second height.
  EXPECT_THAT(body->GetTransform().GetPosition(), IsNear(Vec3(1, 2, 1), 0.03f));

  Destroy(foot->GetSceneObject());
  app.RunFor(2);
  EXPECT_THAT(body->GetTransform().GetPosition(), IsNear(Vec3(1, 0.5f, 1), 0.03f));
}

TEST(HingeJoint, IsPushedOpenUpToItsLimitAndDrivenByItsMotor) {
  TestApp app;
  PlaceFloor(40);
  const auto leaf = PlaceBox({-1, 0, 2}, {1.6f, 1.8f, 0.1f});
  // The box is shifted so that the object's position lies on the edge of the leaf, where it turns.
  // It covers x -1 to 0.6 and y 0.1 to 1.9, clear of the floor.
  leaf->SetCenter({0.8f, 1, 0});
  leaf->GetSceneObject().AddComponent<Rigidbody>()->mass = 0.2f;
  const auto hinge = leaf->GetSceneObject().AddComponent<HingeJoint>();
  hinge->minAngle = -100;
  const auto walker = Walker::Create({});
  walker->wanted = {0, 0, 4};
  for (int frame = 0; frame < 120; ++frame) {
    app.Step();
    // The limit is -100; the check allows some give under the push, but less than 10 degrees.
    ASSERT_GT(hinge->GetAngle(), -110);
  }
  // Two seconds at 4 would be 8 units with nothing in the way, so the leaf may slow the walker a
  // little but not hold it.
  EXPECT_GT(walker->seen.back().z, 6);
  const float open = hinge->GetAngle();
  EXPECT_LT(open, -60);

  hinge->motor = {.targetVelocity = 30, .force = 10};
  app.RunFor(1);
  // A motor speed of 30 for one second turns the leaf by 30 degrees.
  EXPECT_NEAR(hinge->GetAngle(), open + 30, 2);
  // The transform gives its angle as 0 to 360 while the hinge counts below zero: -70 there is 290
  // here.
  EXPECT_NEAR(leaf->GetTransform().GetEulerAngles().y, 360 + hinge->GetAngle(), 1);
  EXPECT_THAT(leaf->GetTransform().GetPosition(), IsNear(Vec3(-1, 0, 2), 0.02f));

  hinge->motor = {.targetVelocity = 5, .force = 10, .freeSpin = true};
  app.RunFor(1);
  // With free spin the motor does not brake to its target of 5, so the leaf keeps its 30 a second
  // and gains another 30. Braking would have left it near 35 in total.
  EXPECT_NEAR(hinge->GetAngle(), open + 60, 4);
}

// Bodies at rest are left out of the simulation, and must come back for whatever moves them.
TEST(Rigidbody, WakesFromRestForSceneryGameCodeAndMotors) {
  TestApp app;
  PlaceFloor(40);
  const auto leaf = PlaceBox({-1, 0, 2}, {1.6f, 1.8f, 0.1f});
  leaf->SetCenter({0.8f, 1, 0});
  leaf->GetSceneObject().AddComponent<Rigidbody>()->mass = 0.2f;
  const auto hinge = leaf->GetSceneObject().AddComponent<HingeJoint>();
  const auto walker = Walker::Create({4, 0, 0});
  // Long enough for the leaf and the walker to come to rest before anything disturbs them.
  app.RunFor(4);

  // Scenery has no body and moves without telling anyone, as a walking customer does.
  const auto pusher = PlaceBox({0.3f, 1, 0}, Vec3(0.4f));
  for (int frame = 0; frame < 120; ++frame) {
    // The box travels 3.6 in all, from z 0 through the leaf at z 2, at an x within the leaf's
    // width.
    pusher->GetTransform().Translate({0, 0, 0.03f});
    app.Step();
  }
  EXPECT_LT(hinge->GetAngle(), -20);

  app.RunFor(4);
  const float before = hinge->GetAngle();
  hinge->motor = {.targetVelocity = 20, .force = 10};
  app.RunFor(1);
  EXPECT_NEAR(hinge->GetAngle(), before + 20, 3);

  walker->wanted = {0, 0, 2};
  app.RunFor(1);
  EXPECT_THAT(walker->seen.back(), IsNear(Vec3(4, 0, 2), 0.05f));
  walker->wanted = {};
  app.RunFor(4);
  // Lifted while at rest, the walker must fall again; a body that stayed asleep would hang at y 3.
  walker->GetTransform().SetPosition({4, 3, 0});
  app.RunFor(2);
  EXPECT_THAT(walker->seen.back(), IsNear(Vec3(4, 0, 0), 0.05f));
}

// A body asleep keeps its pose to the bit, so nothing that follows its transform works again, yet
// it still takes a new form.
TEST(Rigidbody, LeavesItsTransformAloneAtRestUntilItsFormChanges) {
  TestApp app;
  PlaceFloor(40);
  const auto body = Place<Rigidbody>({1, 3, 1});
  const auto foot = PlaceBox({1, 2.5f, 1}, Vec3(1));
  foot->GetTransform().SetParent(body->GetTransform());
  PlaceBox({1, 3.5f, 1}, Vec3(1))->GetTransform().SetParent(body->GetTransform());
  // The turn comes after both boxes are attached, so it carries them along and the body rests at
  // an angle that is not zero.
  body->GetTransform().SetEulerAngles({0, 30, 0});
  app.RunFor(5);
  const Transform& transform = body->GetTransform();
  // The foot's underside is 1 below the body, so it rests at y 1. The upper box ends level with
  // the body's origin, which gives y 0 after the foot is destroyed.
  EXPECT_THAT(transform.GetPosition(), IsNear(Vec3(1, 1, 1), 0.03f));
  const std::uint32_t version = transform.GetVersion();
  app.RunFor(2);
  // Comparing positions would not notice the same pose being written again, so the version is
  // compared.
  EXPECT_EQ(transform.GetVersion(), version);

  Destroy(foot->GetSceneObject());
  app.RunFor(2);
  EXPECT_THAT(transform.GetPosition(), IsNear(Vec3(1, 0, 1), 0.03f));
}

TEST(Physics, QueriesSeeEveryShapeWhereItIsNow) {
  TestApp app;
  const auto box = PlaceBox({0, 0, 5}, {1, 1, 4});
  // The quarter turn lays the long side along x: the box now covers x -2 to 2 and z 4.5 to 5.5. No
  // step is run before the queries, so they must pick up the new poses themselves.
  box->GetTransform().SetEulerAngles({0, 90, 0});
  const auto mesh = Place<MeshCollider>({0, 0, 10});
  mesh->SetMesh(Mesh::Create(Primitives::Box(Vec3(1))));
  // The scale doubles the unit box, so the mesh's near face is at z 9 and its far face at 11.
  mesh->GetTransform().SetLocalScale(Vec3(2));
  mesh->GetSceneObject().SetLayer(4);
  EXPECT_THAT(box->GetBounds().min, IsNear(Vec3(-2, -0.5f, 4.5f)));
  EXPECT_THAT(mesh->GetBounds().max, IsNear(Vec3(1, 1, 11)));

  const auto hit = Physics::Raycast({}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, box);
  EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 4.5f), 0.01f));
  EXPECT_THAT(hit->normal, IsNear(-Axis::Forward, 0.01f));
  EXPECT_FALSE(Physics::Raycast({}, 4.4f));
  EXPECT_NEAR(Physics::Raycast({}, 100, LayerMask::Of(4)).value().distance, 9, 0.01f);
  // A ray that starts inside the box does not hit it and goes on to the mesh.
  EXPECT_EQ(Physics::Raycast({{0, 0, 5}}, 100).value().collider, mesh);

  std::array<Ref<Collider>, 2> found;
  // A sphere without radius still finds the shape that its centre lies in.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0, found), 1);
  // From 8.6 the mesh's face at 9 is 0.4 away, between the two radii tried.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 8.6f}, 0.35f, found), 0);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 8.6f}, 0.45f, found), 1);
  Place<SphereCollider>({});
  // Three colliders are in reach but the array holds two, so the count stops at the room there is.
  EXPECT_EQ(Physics::OverlapSphere({}, 50, found), 2);
  EXPECT_THAT(found, ElementsAre(box, mesh));

  // A collider whose position is not a number must not spoil the search for the others.
  box->GetTransform().SetPosition({0, std::numeric_limits<float>::quiet_NaN(), 0});
  EXPECT_EQ(Physics::Linecast({0, 0, 2}, {0, 0, 20}).value().collider, mesh);
}

}  // namespace
}  // namespace Runtime
