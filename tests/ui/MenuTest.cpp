/*
 * Drives the menu manager over a handful of templates and compares the active menus and the logged
 * events as one string. The fixture subscribes to the message bus, then creates the manager; the
 * tests act through a menu's own Show and Hide or through the manager. TakeState empties the log,
 * so an expectation covers what happened since the previous call. Panels fold over time, so their
 * tests also advance the app's clock.
 */
#include "foundation/events/KovMessageBus.h"
#include "support/Gestures.h"
#include "ui/UIModule.h"
#include "ui/menu/KovMenuEvents.h"
#include "ui/menu/KovMenuManager.h"
#include "ui/menu/KovMenuPanelViewBase.h"
#include "ui/menu/KovOpenMenuParent.h"

namespace Kovenza::Engine::Presentation::View::Menu {
namespace {

using namespace Testing;
using Events::KovMenuEvents;
using Reactive::Engine::KovMessageBus;
using testing::ElementsAre;
using testing::HasSubstr;

class PanelMenu : public KovMenuPanelViewBase<PanelMenu> {};
class SecondGameplayMenu : public Game::KovGameplayMenuViewBase<SecondGameplayMenu> {};

std::string GetNameOf(const Runtime::Ref<IKovMenuView>& menu) {
  return menu.As<Runtime::Component>()->GetSceneObject().GetName();
}

/// A and D are both initial; C is a panel.
class Menus : public testing::Test {
 protected:
  Menus() {
    // Subscribed before the manager is created, because creating it already shows the initial
    // menu: the first test expects "show:A" in its first state.
    KovMessageBus::OnEvent<KovMenuEvents::OnShow>().Subscribe(
        [this](const KovMenuEvents::OnShow& event) {
          _events += " show:" + GetNameOf(event.Menu);
        });
    KovMessageBus::OnEvent<KovMenuEvents::OnHide>().Subscribe(
        [this](const KovMenuEvents::OnHide& event) {
          // The menu in this event is the one uncovered, not the one closed: closing C above B
          // logs "hide:B".
          _events += " hide:" + GetNameOf(event.Menu);
        });
    manager = KovMenuManager::GetInstance();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("'Stray' has no menu view")));
  }

  IKovMenuView& GetMenu(std::string_view name) { return app.Get<IKovMenuView>(name); }

  /// The active menus, then the events since the last call.
  std::string TakeState() {
    std::string active;
    for (const char* name : {"A", "B", "C", "D"}) active += app.Get(name).IsActive() ? name : "";
    return active + std::exchange(_events, {});
  }

  // An object takes its file's name unless the template sets one, so 0.template.json becomes
  // 'Stray', which has no menu view and causes the error expected above.
  TestApp app{{
      .registerTypes =
          [](Runtime::TypeRegistry& registry) {
            RegisterUI(registry);
            registry.AddModule("Test")->Add<PanelMenu, SecondGameplayMenu>();
          },
      .files =
          {{"Templates/Menu/0.template.json", R"({"name": "Stray"})"},
           {"Templates/Menu/A.template.json", R"({"components": {"KovGameplayMenuView": {}}})"},
           {"Templates/Menu/B.template.json", R"({"components": {"KovPlaceholderMenuView": {}}})"},
           {"Templates/Menu/C.template.json", R"({"components": {"PanelMenu": {}}})"},
           {"Templates/Menu/D.template.json", R"({"components": {"SecondGameplayMenu": {}}})"}},
  }};
  Runtime::Ref<IKovMenuManager> manager;

 private:
  std::string _events;
};

TEST_F(Menus, StackAndFallBackToTheInitialOne) {
  EXPECT_EQ(TakeState(), "A show:A");
  GetMenu("A").Show();
  manager->Show(nullptr);
  EXPECT_EQ(TakeState(), "A");

  GetMenu("B").Show();
  GetMenu("C").Show();
  EXPECT_EQ(TakeState(), "C show:B show:C");
  // Called on A, which is not on top, this still takes off C and uncovers B.
  GetMenu("A").Hide();
  EXPECT_EQ(TakeState(), "B hide:B");
  manager->Hide();
  EXPECT_EQ(TakeState(), "A hide:A");
  // A is the last entry left, so hiding brings the initial menu back and logs a show instead of a
  // hide.
  manager->Hide();
  EXPECT_EQ(TakeState(), "A show:A");
}

TEST_F(Menus, MayOverlapRepeatAndAllBeHidden) {
  TakeState();
  GetMenu("B").Show(false);
  EXPECT_EQ(TakeState(), "AB show:B");
  GetMenu("C").Show();
  GetMenu("C").Hide(true);
  EXPECT_EQ(TakeState(), "A show:C show:A");

  manager->HideAll();
  EXPECT_EQ(TakeState(), "");
  // HideAll logged nothing and kept the history, so one more Hide still uncovers B.
  manager->Hide();
  EXPECT_EQ(TakeState(), "B hide:B");
}

TEST_F(Menus, APanelUnfoldsAndIsPoppedOnlyOnceFolded) {
  const auto height = [&] { return app.Get("C").GetTransform().GetLocalScale().y; };
  GetMenu("C").Show();
  EXPECT_EQ(height(), 0);
  app.RunFor(0.55);
  EXPECT_EQ(height(), 1);

  TakeState();
  // Folding ends between 0.15 and 0.25 seconds after Hide; until then C stays active and no event
  // is sent.
  GetMenu("C").Hide();
  app.RunFor(0.15);
  EXPECT_EQ(TakeState(), "C");
  app.RunFor(0.1);
  EXPECT_EQ(TakeState(), "A hide:A");
  EXPECT_FALSE(GetMenu("C").IsVisible());
}

TEST_F(Menus, CarryTheOpenMenuParentAlong) {
  const auto follower = app.Add<KovOpenMenuParent>();
  const auto parent = [&] {
    return follower->GetTransform().GetParent()->GetSceneObject().GetName();
  };
  EXPECT_EQ(parent(), "A");
  GetMenu("C").Show();
  EXPECT_EQ(parent(), "C");
  app.RunFor(0.55);
  // The follower was attached while the panel's height was 0, so this checks that the squashed
  // parent leaves no distortion behind once unfolded.
  EXPECT_THAT(follower->GetTransform().GetScale(), IsNear(Runtime::Vec3(1)));
  GetMenu("C").Hide();
  app.RunFor(0.25);
  EXPECT_EQ(parent(), "A");
  EXPECT_TRUE(follower->GetSceneObject().IsActive());
  EXPECT_THAT(follower->GetTransform().GetScale(), IsNear(Runtime::Vec3(1)));
}

}  // namespace
}  // namespace Kovenza::Engine::Presentation::View::Menu
