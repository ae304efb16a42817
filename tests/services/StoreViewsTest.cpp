/*
 * Tests the update prompt, the rate-us panel and the link buttons on a canvas made from JSON.
 * `StoreScene` replaces the link opener with one that records, so a click leaves a string in
 * `links` instead of opening anything. Tests act through bus events or clicks and then run frames,
 * because fades, pulses and the end of the prompt all take time.
 */
#include <fmt/format.h>

#include "foundation/events/KovMessageBus.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/core/Time.h"
#include "runtime/web/Web.h"
#include "services/ServicesModule.h"
#include "services/store/KovStoreViews.h"
#include "support/Gestures.h"

namespace Kovenza::Engine::Presentation::View {
namespace {

using namespace Testing;
using namespace Engine::Web::API::Store::Events;
using Reactive::Engine::KovMessageBus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Web::Api::Store::KovUpdateAppVersionView;

// The braces are doubled for the format, so `Button("Ok")` yields one JSON object named "Ok" that
// can be pasted into a list of children.
std::string Button(const char* name) {
  return fmt::format(
      R"({{"name": "{}", "components": {{"CanvasRect": {{"size": 80}}, "Button": {{}}}}}})", name);
}

/// A canvas with `children` and the services' settings; the links it opens are kept.
class StoreScene {
 public:
  /// `settings` as the members of the settings' JSON object.
  explicit StoreScene(const std::string& children, const std::string& settings = "")
      : app({.registerTypes = RegisterServices,
             .files = {CanvasScene(children),
                       {"Data/Services/KovServicesSettings.asset.json",
                        fmt::format(R"({{"type": "KovServicesSettings"{}{}}})",
                                    settings.empty() ? "" : ", ", settings)}}}) {
    // The opener keeps a pointer to this scene, so the scene must not move while links can be
    // opened.
    Runtime::Web::SetLinkOpener([this](const std::string& link) { links.push_back(link); });
  }

  void Click(std::string_view name) { app.Get<Runtime::Button>(name).Click(); }

  TestApp app;
  std::vector<std::string> links;
};

// Holds one prompt with an Ok and a Cancel button. `view` turns false once the prompt is
// destroyed, which is how the tests tell an ended prompt from a hidden one.
class UpdatePrompt : public testing::Test {
 protected:
  UpdatePrompt()
      : scene(R"({"name": "Update", "components": {"KovUpdateAppVersionView": {
                  "CancelButton": "Cancel", "OkButton": "Ok"}},
                  "children": [)" +
              Button("Ok") + "," + Button("Cancel") + "]}"),
        view(&scene.app.Get<KovUpdateAppVersionView>("Update")) {}

  static void PublishUpdate(std::string id) {
    KovStoreAppVersionEvents::OnUpdate update;
    update.SetApplicationIdentifier(std::move(id));
    KovMessageBus::Publish(update);
  }

  bool IsShown() const {
    // `view` is tested first because the object may be gone. An alpha of exactly 1 means that the
    // fade has finished.
    return view && view->GetSceneObject().IsActive() && view->GetCanvasGroup().GetAlpha() == 1;
  }

  StoreScene scene;
  Runtime::Ref<KovUpdateAppVersionView> view;
};

TEST_F(UpdatePrompt, ShowsAnUpdateAndGoesFiveSecondsAfterItsCreation) {
  EXPECT_FALSE(view->GetSceneObject().IsActive());
  scene.app.RunFor(2);
  PublishUpdate("other.app");
  scene.app.RunFor(0.5);
  EXPECT_TRUE(IsShown());
  // 2 + 0.5 + 2.4 makes 4.9 since creation, just short of five seconds; the next 0.2 makes 5.1.
  // Counted from the event at 2, the prompt would have lasted until 7.
  scene.app.RunFor(2.4);
  EXPECT_TRUE(IsShown());
  scene.app.RunFor(0.2);
  EXPECT_FALSE(view);

  PublishUpdate("late.app");  // Nothing is left to show it.
  scene.app.Step();
}

TEST_F(UpdatePrompt, OkOpensTheStorePageOfTheAppTheUpdateIsFor) {
  PublishUpdate("other.app");
  scene.app.RunFor(0.5);
  scene.Click("Ok");
  scene.app.Step();
  EXPECT_FALSE(view);
  // The link carries the identifier from the event, not `test.game`, the running app's.
  EXPECT_THAT(scene.links, ElementsAre("market://details?id=other.app"));
}

TEST_F(UpdatePrompt, CancelEndsItWithoutALink) {
  PublishUpdate("other.app");
  // A single frame, not the half second other tests allow, so Cancel has to work this soon after
  // the prompt appears.
  scene.app.Step();
  scene.Click("Cancel");
  scene.app.Step();
  EXPECT_FALSE(view);
  EXPECT_THAT(scene.links, IsEmpty());
}

TEST_F(UpdatePrompt, TheLatestVersionEndsItUnshown) {
  KovMessageBus::Publish(KovStoreAppVersionEvents::OnLatest{});
  EXPECT_FALSE(view->GetSceneObject().IsActive());
  // The prompt is still there after the event, only inactive; it takes a frame for it to be
  // destroyed.
  scene.app.Step();
  EXPECT_FALSE(view);
}

TEST_F(UpdatePrompt, WaitsWhileTheGameIsPausedAndStillFades) {
  Runtime::Time::SetScale(0);
  PublishUpdate("other.app");
  // Ten seconds would be twice the prompt's lifetime, but at scale 0 they do not count towards it.
  // The fade does complete, so it cannot depend on scaled time.
  scene.app.RunFor(10);
  EXPECT_TRUE(IsShown());
  Runtime::Time::SetScale(1);
  // Almost no game time has passed since creation, so nearly the whole five seconds are still to
  // run.
  scene.app.RunFor(5.1);
  EXPECT_FALSE(view);
}

TEST(KovStoreRateUsPanelView, ShowsOnEveryRequestAndOkOpensTheRunningAppsPage) {
  StoreScene scene(R"({"name": "Panel", "components": {"KovStoreRateUsPanelView": {
                       "CancelButton": "Cancel", "OkButton": "Ok"}},
                       "children": [)" +
                   Button("Ok") + "," + Button("Cancel") + "]}," +
                   R"({"name": "RateUs", "components": {"CanvasRect": {"size": 80}, "Button": {},
                       "KovRateUsButtonView": {"Button": "."}}})");
  const auto& panel = scene.app.Get("Panel");
  EXPECT_FALSE(panel.IsActive());
  // The panel is hidden and not destroyed, so the same reference serves both rounds. One link at
  // the end shows that Cancel opened none.
  for (const char* closer : {"Cancel", "Ok"}) {
    scene.Click("RateUs");
    scene.app.RunFor(0.3);
    EXPECT_TRUE(panel.IsActive());
    scene.Click(closer);
    scene.app.RunFor(0.3);
    EXPECT_FALSE(panel.IsActive());
  }
  EXPECT_THAT(scene.links, ElementsAre("market://details?id=test.game"));
}

TEST(KovStoreRateUsPanelView, WorksWithoutAnOkButton) {
  StoreScene scene(R"({"name": "Panel", "components": {"KovStoreRateUsPanelView": {
                       "CancelButton": "Cancel"}}, "children": [)" +
                   Button("Cancel") + "]}");
  // Publishes the request directly, as this scene has no rate-us button.
  KovMessageBus::Publish(Kovenza::Store::Events::KovStoreEvents::OnOpenRateUs{});
  scene.app.RunFor(0.3);
  EXPECT_TRUE(scene.app.Get("Panel").IsActive());
  scene.Click("Cancel");
  scene.app.RunFor(0.3);
  EXPECT_FALSE(scene.app.Get("Panel").IsActive());
  EXPECT_THAT(scene.links, IsEmpty());
}

const std::string LinkButtons =
    R"({"name": "More", "components": {"CanvasRect": {"size": 80}, "Button": {},
        "KovStoreMoreGamesButtonView": {"Button": "."}}},
       {"name": "Mail", "components": {"CanvasRect": {"size": 80}, "Button": {},
        "KovFeedbackMailButtonView": {"Button": "."}}})";

// Each click starts its own pulse and opens its own link when that ends. The clicks fall at 0 and
// 0.1 for "More" and at 0.1 and 0.2 for "Mail", so at 0.2 no link is open yet, and by 0.5 all four
// are.
TEST(StoreLinkButtons, OpenTheirLinkAfterThePulseOncePerClick) {
  StoreScene scene(LinkButtons, R"("storeWebHost": "https://store.example/",
                                    "developerId": "Kovenza Games",
                                    "feedbackMailAddress": "help@shop.example")");
  for (const char* button : {"More", "Mail"}) {
    scene.Click(button);
    scene.app.RunFor(0.1);
    scene.Click(button);
  }
  EXPECT_THAT(scene.links, IsEmpty());
  scene.app.RunFor(0.3);
  // The space in the developer's name becomes %20, and the slash at the end of the host is not
  // doubled.
  const char* more = "https://store.example/store/apps/dev?id=Kovenza%20Games";
  const char* mail = "mailto:help@shop.example?subject=[User Feedback] 'Test' v1.0.0 Linux";
  EXPECT_THAT(scene.links, ElementsAre(more, more, mail, mail));
  // A second click during the first pulse leaves the button no bigger than it was.
  for (const char* button : {"More", "Mail"}) {
    EXPECT_EQ(scene.app.Get<Runtime::Button>(button).GetTransform().GetLocalScale(),
              Runtime::Vec3(1))
        << button;
  }
}

TEST(StoreLinkButtons, SayWhichSettingIsMissing) {
  StoreScene scene(LinkButtons);
  scene.Click("More");
  scene.Click("Mail");
  scene.app.RunFor(0.3);
  EXPECT_THAT(scene.links, IsEmpty());
  // The scene's settings hold nothing but their type. Each button names the one setting it lacks,
  // in the order of the clicks.
  EXPECT_THAT(scene.app.TakeErrors(), ElementsAre(HasSubstr("'storeWebHost' is not set"),
                                                  HasSubstr("'feedbackMailAddress' is not set")));
}

}  // namespace
}  // namespace Kovenza::Engine::Presentation::View
