#include "foundation/events/KovEngineEvents.h"
#include "foundation/events/KovMessageBus.h"
#include "foundation/events/ObservableDisableTrigger.h"
#include "support/TestApp.h"

namespace {

using namespace Kovenza::Engine::Events;
using namespace Kovenza::Engine::Events::Scenario;
using Kovenza::Reactive::Engine::KovMessageBus;
using Kovenza::Reactive::Engine::Triggers::ObservableDisableTrigger;
using testing::ElementsAre;

TEST(MessageBus, HandsOneObjectToTheSubscribersOfItsExactClassInOrder) {
  const Testing::TestApp app;
  KovMessageBus::Publish(KovScenarioFailedEvent());  // Is not replayed.

  std::vector<std::string> calls;
  const auto failures = KovMessageBus::OnEvent<KovScenarioFailedEvent>();
  const auto leadsTo = [](int scene) {
    return [scene](const KovScenarioFailedEvent& event) { return event.NextScene == scene; };
  };
  failures.Subscribe([&](KovScenarioFailedEvent& event) {
    event.NextScene = 7;
    KovMessageBus::Publish(KovTimeIsUpEvent{});
    calls.emplace_back("writer");
  });
  failures.Where(leadsTo(0)).Where(leadsTo(7)).Subscribe([&] { calls.emplace_back("filtered"); });
  failures.Where(leadsTo(7)).Subscribe([&] { calls.emplace_back("reader"); });
  KovMessageBus::OnEvent<KovTimeIsUpEvent>().Subscribe([&] { calls.emplace_back("nested"); });
  KovMessageBus::OnEvent<KovScenarioEvent>().Subscribe([&] { calls.emplace_back("base"); });

  KovScenarioFailedEvent event;
  KovMessageBus::Publish(event);
  EXPECT_THAT(calls, ElementsAre("nested", "writer", "reader"));
  EXPECT_EQ(event.NextScene, 7);

  calls.clear();
  KovMessageBus::Publish<KovScenarioEvent>(event);
  EXPECT_THAT(calls, ElementsAre("base"));
}

TEST(MessageBus, ReachesAnInactiveSubscriberButNotADestroyedOne) {
  Testing::TestApp app;
  const auto owner = app.Add<ObservableDisableTrigger>();
  int events = 0;
  int disables = 0;
  KovMessageBus::OnEvent<KovTimeIsUpEvent>().Subscribe(owner.Get(), [&] { ++events; });
  owner->OnDisableAsObservable().Subscribe([&] { ++disables; });

  owner->GetSceneObject().SetActive(false);
  KovMessageBus::Publish(KovTimeIsUpEvent{});
  Runtime::DestroyImmediately(owner->GetSceneObject());
  KovMessageBus::Publish(KovTimeIsUpEvent{});
  EXPECT_EQ(events, 1);
  EXPECT_EQ(disables, 1);
}

}  // namespace
