/*
 * Exercises the extension helpers for vectors, components, transforms, colliders, bodies, meshes
 * and content against a running test application. Each test builds a small scene through the
 * fixture, calls the helpers on it and reads the result back from the scene. Many cases are
 * arranged so that a likely mistake, such as using local for world axes or accepting a destroyed
 * object, would change the result.
 */
#include "foundation/extensions/KovAnimatorExt.h"
#include "foundation/extensions/KovColliderExt.h"
#include "foundation/extensions/KovComponentExt.h"
#include "foundation/extensions/KovMeshExt.h"
#include "foundation/extensions/KovObjectExt.h"
#include "foundation/extensions/KovRigidbodyExt.h"
#include "foundation/extensions/KovTexture2DExt.h"
#include "foundation/extensions/KovTransformExt.h"
#include "foundation/extensions/KovVector3Util.h"
#include "runtime/content/Resources.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::Extensions {
namespace {

using namespace Runtime;
using testing::ElementsAre;
using Testing::IsNear;

// An empty component, used to see where a search finds or adds one.
class Marker : public Component {};

// Gives each test its own application, in which the objects it creates live, and short ways to
// build and list transforms.
class EngineExtensions : public testing::Test {
 protected:
  // The position is set after the parent, so it is a world position wherever the parent stands and
  // however it is turned.
  static Ref<Transform> Make(std::string name, const Ref<Transform>& parent = {}, Vec3 at = {}) {
    Transform& transform = SceneObject::Create(std::move(name))->GetTransform();
    transform.SetParent(parent);
    transform.SetPosition(at);
    return transform;
  }

  // Runs the walk to its end and keeps the order in which the transforms are yielded.
  static std::vector<std::string> Names(Generator<Ref<Transform>> transforms) {
    std::vector<std::string> names;
    for (const auto& transform : transforms) names.push_back(transform->GetSceneObject().GetName());
    return names;
  }

  // The only content file is a template without components, held in memory for the test of shared
  // content.
  Testing::TestApp app{{.files = {{"Crate.template.json", R"({"name": "Crate"})"}}}};
};

TEST(VectorExtensions, ChangeOnlyTheNamedComponents) {
  using namespace KovVector3Ext;
  const Vec3 v(1, 2, 3);
  EXPECT_EQ(IncreaseY(v, 10), Vec3(1, 12, 3));
  EXPECT_EQ(DecreaseXZ(v, 10, 20), Vec3(-9, 2, -17));
  EXPECT_EQ(SetNewYZ(v, Vec2(7, 8)), Vec3(1, 7, 8));
  EXPECT_EQ(ResetXY(v), Vec3(0, 0, 3));
  EXPECT_EQ(XZ(v), Vec2(1, 3));
  EXPECT_EQ(ToVector4(v), Vec4(1, 2, 3, 0));
  // 5 and 6 replace x and z, 7 becomes w, and y keeps its 2.
  EXPECT_EQ(ToVector4XZ(v, 5, 6, 7), Vec4(5, 2, 6, 7));
}

// The search looks at children before parents: the marker on the root is found at first, but the
// one later added to the leaf wins over it. A new component is added only when neither direction
// has one.
TEST_F(EngineExtensions, AComponentIsAddedOnlyWhenNoneIsFound) {
  const auto root = Make("Root"), middle = Make("Middle", root), leaf = Make("Leaf", middle);
  const auto above = KovComponentExt::GetOrAddComponent<Marker>(*root);
  EXPECT_EQ(KovComponentExt::GetOrAddComponent<Marker>(*root), above);
  EXPECT_EQ(KovSceneObjectExt::GetComponentAtAnyCost<Marker>(middle->GetSceneObject()), above);

  const auto below = KovComponentExt::AddComponent<Marker>(*leaf);
  EXPECT_EQ(KovSceneObjectExt::GetComponentAtAnyCost<Marker>(middle->GetSceneObject()), below);

  // Starts with a valid reference to show that a failed search clears it.
  Ref<Component> found = above;
  EXPECT_FALSE(KovComponentExt::HasComponent(*middle, TypeOf<Marker>(), found));
  EXPECT_FALSE(found);

  const auto alone = Make("Alone");
  // This object has no relatives to borrow from, so the marker is added to the object itself.
  KovSceneObjectExt::GetComponentAtAnyCost<Marker>(alone->GetSceneObject());
  EXPECT_TRUE(KovComponentExt::HasComponent<Marker>(*alone));
}

// The destroyed object stood at the origin and would win if it were not skipped. A and B are both
// 2 away, so the earlier one is taken. A transform that is itself in the list is its own closest,
// at distance 0.
TEST_F(EngineExtensions, TheClosestIsTheFirstLiveOneAmongEquals) {
  const std::vector all = {Make("Gone"), Make("Far", {}, {0, 3, 0}), Make("A", {}, {2, 0, 0}),
                           Make("B", {}, {0, 0, 2})};
  KovObjectExt::DestroyImmediate(all[0]->GetSceneObject());
  EXPECT_EQ(KovComponentExt::GetClosest(all, {}), all[2]);
  EXPECT_EQ(KovComponentExt::GetSoClosest(*all[3], all), all[3]);
  EXPECT_FALSE(KovComponentExt::GetClosest(std::vector{all[0]}, {}));
}

TEST_F(EngineExtensions, VisibilitySwitchesTheObjectThatTheConditionNames) {
  using enum IKovVisibilityCondition;
  using KovTransformExt::ChangeVisibilityByCondition;
  const auto root = Make("Root"), child = Make("Child", root), other = Make("Other");
  // False means that there was nothing to switch: no parent, no reference, no condition or no
  // transform. The root must stay active through all four calls.
  EXPECT_FALSE(ChangeVisibilityByCondition(root, Parent, false));
  EXPECT_FALSE(ChangeVisibilityByCondition(root, Reference, false));
  EXPECT_FALSE(ChangeVisibilityByCondition(root, None, false));
  EXPECT_FALSE(ChangeVisibilityByCondition(nullptr, Self, false));
  EXPECT_TRUE(root->GetSceneObject().IsActive());

  for (const auto& [condition, target] :
       {std::pair{Parent, root}, {Reference, other}, {Self, child}}) {
    // The parent is switched off first, which makes the child inactive in the hierarchy. The check
    // therefore reads the object's own flag, which is still on.
    EXPECT_TRUE(target->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(ChangeVisibilityByCondition(child, condition, false, other->GetSceneObject()));
    EXPECT_FALSE(target->GetSceneObject().IsActiveSelf());
  }
}

// Children come depth first, each before its own children, or just the direct ones when the flag
// is false. Parents come from the nearest up to the root.
TEST_F(EngineExtensions, TheHierarchyIsWalkedInOrder) {
  using namespace KovTransformExt;
  const auto root = Make("Root"), a = Make("A", root), a1 = Make("A1", a), b = Make("B", root);
  EXPECT_THAT(Names(GetChildren(root)), ElementsAre("A", "A1", "B"));
  EXPECT_THAT(Names(GetChildren(root, false)), ElementsAre("A", "B"));
  EXPECT_THAT(Names(GetParents(a1)), ElementsAre("A", "Root"));

  EXPECT_FALSE(GetFirstParentHasDifferentLocalScale(a1));
  a->SetLocalScale({2, 4, 1});
  EXPECT_EQ(GetFirstParentHasDifferentLocalScale(a1), a);
  // The inverse is taken per component: 1/2, 1/4 and 1/1.
  EXPECT_EQ(Invert(*a), Vec3(0.5f, 0.25f, 1));
}

TEST_F(EngineExtensions, PositionsChangeInWorldSpace) {
  using namespace KovTransformExt;
  const auto root = Make("Root", {}, {10, 0, 0});
  // With the root turned and moved, local and world axes differ, so a helper that worked in local
  // space would miss the expected values.
  root->SetEulerAngles({0, 90, 0});
  const auto child = Make("Child", root, {1, 2, 3});
  // (1, 2, 3) moves to (2, 2, 5), and then y is set to 7. The centre below is the mean of that and
  // (10, 0, 0).
  SetPositionY(IncreasePositionXZ(*child, Vec2(1, 2)), 7);
  EXPECT_THAT(child->GetPosition(), IsNear(Vec3(2, 7, 5)));
  EXPECT_THAT(GetCenterPosition({root, child}), IsNear(Vec3(6, 3.5f, 2.5f)));

  // The position is reset in world space, to the origin and not to the root's place, but the
  // rotation is reset relative to the parent, so the child faces the way the root does.
  ResetTransform(*child);
  EXPECT_THAT(child->GetPosition(), IsNear(Vec3()));
  EXPECT_THAT(child->GetForward(), IsNear(root->GetForward()));
}

TEST_F(EngineExtensions, LookAtYStaysUprightAtAnyHeight) {
  const auto looker = Make("Looker", {}, {0, 2, 0});
  KovTransformExt::LookAtY(*looker, {4, 5, 0}, 0.5f);
  EXPECT_THAT(looker->GetEulerAngles(), IsNear(Vec3(0, 45, 0), 0.01f));
  KovTransformExt::LookAtY(*looker, {4, 5, 0});
  EXPECT_THAT(looker->GetForward(), IsNear(Axis::Right));
  KovTransformExt::LookAtY(*looker, {0, 9, 0});
  EXPECT_THAT(looker->GetForward(), IsNear(Axis::Right));
}

// The boxes that meet are the last of each list, so a check that stops after the first pair would
// miss them.
TEST_F(EngineExtensions, CollidersMeetByTheirBounds) {
  const auto box = [](float x) -> Ref<Collider> {
    return KovComponentExt::AddComponent<BoxCollider>(*Make("Box", {}, {x, 0, 0}));
  };
  const std::vector left = {box(-5), box(0)}, right = {box(9), box(1)};
  EXPECT_TRUE(KovColliderExt::IsColliding(left, right));
  EXPECT_TRUE(KovColliderExt::IsColliding(left, *right[1]));
  EXPECT_FALSE(KovColliderExt::IsColliding(*left[0], right));
}

TEST_F(EngineExtensions, RandomPointsStayInTheirBoxAndOnTheirSegment) {
  // The size of 4 along x, turned by 90 degrees, lies along the world's z axis from -2 to 2.
  // Comparing a point with its own clamped copy fails as soon as it leaves that range.
  const auto box = app.Add<BoxCollider>();
  box->SetCenter({0, 1, 0});
  box->SetSize({4, 0, 0});
  box->GetTransform().SetEulerAngles({0, 90, 0});
  for (int i = 0; i < 50; ++i) {
    const Vec3 inBox = KovBoxColliderExt::GetRandomPoint(*box);
    EXPECT_THAT(inBox, IsNear(Vec3(0, 1, std::clamp(inBox.z, -2.0f, 2.0f))));
    // Shares of 0.2 to 0.5 of the way to (10, 20, 0) give x from 2 to 5, with y always twice x.
    const Vec3 onLine = Utils::KovVector3Util::GetRandomVector3Between({}, {10, 20, 0}, 0.2f, 0.5f);
    EXPECT_THAT(onLine, IsNear(Vec3(1, 2, 0) * std::clamp(onLine.x, 2.0f, 5.0f)));
  }
}

TEST_F(EngineExtensions, AThrownBodyLandsOnALevelTarget) {
  const auto body = app.Add<Rigidbody>();
  // A flat throw never comes back up to a level target, and a vertical one covers no distance, so
  // neither angle has a solution.
  for (const float angle : {0, 90}) {
    EXPECT_THROW(KovRigidbodyExt::ThrowAt(*body, {6, 0, 8}, angle), ArgumentError);
  }
  EXPECT_THROW(KovRigidbodyExt::ThrowAt(*body, {1, -5, 0}, 45), ArgumentError);

  KovRigidbodyExt::ThrowAt(*body, {6, 0, 8}, 60);
  const Transform& transform = body->GetTransform();
  // Stops at the first frame below the target's height. The body is by then a little past the
  // landing point, which the tolerance of 0.3 allows for.
  ASSERT_TRUE(app.RunUntil([&] { return transform.GetPosition().y < 0; }));
  EXPECT_THAT(transform.GetPosition(), IsNear(Vec3(6, 0, 8), 0.3f));
}

// The bottom is the vertex with the greatest y, with that y negated, and the left is the one with
// the greatest x, treated the same way; the vertex at -7 therefore plays no part. Of two equal
// heights the first counts. An empty mesh gives the value the search for a maximum starts from.
TEST_F(EngineExtensions, TheFarEndsOfAMeshMirrorTheNearOnes) {
  const auto mesh = Mesh::Create({.vertices = {{1, 3, 0}, {2, 3, 1}, {-7, -7, 2}}});
  EXPECT_EQ(KovMeshExt::GetBottomVertex(*mesh), Vec3(1, -3, 0));
  EXPECT_EQ(KovMeshExt::GetLeftVertex(*mesh), Vec3(-2, 3, 1));
  EXPECT_EQ(KovMeshExt::GetTopVertex(*Mesh::Create({})), Vec3(0, -INFINITY, 0));
}

TEST_F(EngineExtensions, TriggersAreResetAndTexturesBecomeSprites) {
  const auto animator = app.Add<Animator>();
  // The first state keeps its defaults, so the reset also has to cope with a state for which no
  // trigger was given here.
  animator->states = {{}, {.trigger = "Jump"}};
  animator->SetTrigger(Animator::Hash("Jump"));
  KovAnimatorExt::ResetTriggers(*animator);
  EXPECT_FALSE(animator->IsTriggerSet(Animator::Hash("Jump")));

  const auto texture = Texture::Create(Picture(2, 1));
  EXPECT_EQ(KovTexture2DExt::ConvertToSprite(texture)->rect, (Rect{0, 0, 2, 1}));
}

// Loaded content is shared by all who load it, so destroying it is refused and the reference stays
// valid.
TEST_F(EngineExtensions, SharedContentIsNotDestroyedByAccident) {
  const auto crate = Resources::Load<SceneObject>("Crate");
  EXPECT_THROW(KovObjectExt::DestroyImmediate(crate), ArgumentError);
  EXPECT_TRUE(crate);
}

}  // namespace
}  // namespace Kovenza::Engine::Extensions
