/*
 * Checks how the pop-up manager finds, creates, removes and positions pop-ups built from
 * templates. Pop-ups are looked up by type together with a source object or a parent transform,
 * and a new one is made when nothing matches. The fixture supplies two possible sources, two
 * possible parents and a camera for the follower component. Removal shows up in the references
 * after a step, so the tests call Step before looking at them.
 */
#include "runtime/canvas/CanvasRect.h"
#include "runtime/content/Scenes.h"
#include "runtime/core/Screen.h"
#include "runtime/graphics/Camera.h"
#include "support/Gestures.h"
#include "ui/UIModule.h"
#include "ui/popup/KovPopupManager.h"

namespace Kovenza::Engine::Popup {
namespace {

using namespace Runtime;
using namespace Testing;

class Bubble : public KovPopupBase {};
class Banner : public KovPopupBase {};
// Neither registered nor given a template, so asking for it has to fail.
class Unknown : public KovPopupBase {};

class Popups : public testing::Test {
 protected:
  // Declared first because the fields below look up or create objects in the running app. Art has
  // no pop-up component, so the template folder also holds something that is no pop-up.
  TestApp app{{
      .registerTypes =
          [](TypeRegistry& registry) {
            RegisterUI(registry);
            registry.AddModule("Test")->Add<Bubble, Banner>();
          },
      .files =
          {CanvasScene(R"({"name": "Popups", "components": {"KovPopupManager": {}}},
                               {"name": "Left"}, {"name": "Right"})"),
           {"Empty.scene.json", R"({"objects": []})"},
           {"Templates/Presentation/View/Popup/Banner.template.json",
            R"({"components": {"Banner": {}}})"},
           {"Templates/Presentation/View/Popup/Bubble.template.json",
            R"({"components": {"CanvasRect": {"size": 100}, "Bubble": {}, "KovPopupSourceFollower": {}}})"},
           {"Templates/Presentation/View/Popup/Art.template.json", "{}"}},
  }};
  KovPopupManager& manager = app.Get<KovPopupManager>("Popups");
  Ref<Camera> camera = app.Add<Camera>();
  Ref<SceneObject> cat = SceneObject::Create("Cat"), dog = SceneObject::Create("Dog");
  Ref<Transform> left = app.Get("Left").GetTransform(), right = app.Get("Right").GetTransform();
};

TEST_F(Popups, AreSharedWhenSourceOrParentMatches) {
  const auto first = manager.GetOrAdd<Bubble>(cat);
  const auto second = manager.GetOrAdd<Bubble>(dog, left);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->GetTransform().GetParent(), left);
  EXPECT_THAT(first->GetKey(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  // Without a source or parent the type alone decides, and the first bubble is returned.
  EXPECT_EQ(manager.GetOrAdd<Bubble>(), first);
  // A base type also matches: the dog's Bubble is found as a KovPopupBase.
  EXPECT_EQ(manager.GetOrAdd<KovPopupBase>(dog), second);
  EXPECT_EQ(manager.GetOrAdd<Bubble>(left), second);
  // A matching source is enough, even though this bubble was not created under that parent.
  EXPECT_EQ(manager.GetOrAdd<Bubble>(cat, right), first);
  EXPECT_EQ(manager.GetOrAdd(second), second);

  EXPECT_THAT([&] { manager.GetOrAdd<Unknown>(); },
              testing::ThrowsMessage<Error>(
                  testing::ContainsRegex("Couldn't find pop-up with '.*Unknown' id")));
  // Neither the repeated lookups nor the failed one added an entry.
  EXPECT_EQ(manager.GetPopups().size(), 2u);
}

TEST_F(Popups, AreDestroyedOnRemovalAndLeaveWhenDestroyed) {
  const auto catBubble = manager.GetOrAdd<Bubble>(cat), dogBubble = manager.GetOrAdd<Bubble>(dog);
  const auto catBanner = manager.GetOrAdd<Banner>(cat), dogBanner = manager.GetOrAdd<Banner>(dog);
  manager.Remove<Bubble>(cat);
  // An unknown key is ignored.
  manager.Remove("no such key");
  app.Step();
  EXPECT_TRUE(!catBubble && dogBubble && catBanner);

  catBanner->Hide();
  // Destroyed behind the manager's back, the banner must still drop out of its list, leaving just
  // the dog's bubble.
  Destroy(dogBanner->GetSceneObject());
  app.Step();
  EXPECT_FALSE(catBanner);
  EXPECT_EQ(manager.GetPopups().size(), 1u);

  manager.RemoveAll();
  app.Step();
  EXPECT_TRUE(!dogBubble && manager.GetPopups().empty());
}

TEST_F(Popups, LeaveNoManagerBehindTheirScene) {
  manager.GetOrAdd<Bubble>(cat);
  app.Add<Banner>();
  Scenes::Current().Load("Empty");
  app.Step();
  // With the manager's scene gone, a pop-up that comes and goes must not bring a new manager into
  // being; the search below includes inactive objects.
  Destroy(app.Add<Banner>());
  app.Step();
  EXPECT_FALSE(FindFirst<KovPopupManager>(Inactive::Include));
}

TEST_F(Popups, TheManagerMovesToANewParentAndBack) {
  const Ref<Transform> home = manager.GetTransform().GetParent();
  manager.SetParent(left);
  EXPECT_EQ(manager.GetTransform().GetParent(), left);
  manager.RevertParent();
  EXPECT_EQ(manager.GetTransform().GetParent(), home);
  // Reverting swaps the current and previous parents, so a second call returns to left.
  manager.RevertParent();
  EXPECT_EQ(manager.GetTransform().GetParent(), left);
}

TEST_F(Popups, FollowAMovingSourceAtASteadyShareOfTheScreen) {
  // Created before the cat's bubble: the other way round, this call without a source would return
  // that bubble instead of a new one.
  const auto idle = manager.GetOrAdd<Bubble>();
  const auto bubble = manager.GetOrAdd<Bubble>(cat);
  const struct {
    Vec3 source;
    int screenHeight;
    // The expected height is 5/96 of the screen height at any of these distances: 960 gives 50,
    // 1920 gives 100 and 480 gives 25.
    float height;
  } cases[] = {{{0, 0, 20}, 960, 50}, {{3, -4, 15}, 1920, 100}, {{-2, 0, 30}, 480, 25}};
  for (const auto& [source, screenHeight, height] : cases) {
    cat->GetTransform().SetPosition(source);
    Screen::Current().height = screenHeight;
    app.Step();
    // The bubble is centred on a point one unit right of and three above the source; the
    // conversion to Vec2 drops the depth.
    EXPECT_THAT(GetScreenCenter(bubble->GetSceneObject()),
                IsNear(Vec2(camera->WorldToScreenPoint(source + Vec3(1, 3, 0)))));
    EXPECT_NEAR(bubble->GetComponent<CanvasRect>()->GetScreenBounds().height, height, 0.01f);
  }
  EXPECT_EQ(idle->GetTransform().GetLocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Kovenza::Engine::Popup
