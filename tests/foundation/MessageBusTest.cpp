/*
 * Pins down how the message bus delivers events: by exact class, in order of subscription,
 * synchronously and as one object that all subscribers share. Compile-time checks settle which
 * types can be published or subscribed to, and the runtime tests cover nesting, filters, member
 * functions and owners. A subscription tied to an owner lasts until the owner is destroyed,
 * whether or not it is active.
 */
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

// The writer changes the event before the filters behind it are asked, so the filter for scene 0
// fails and the one for 7 passes. The nested event is delivered in full inside the writer, before
// it notes its own name. The subscriber to the base class hears nothing, as the class is taken
// from the call and not from the inheritance.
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
  // Naming the base class sends the same object to that channel alone.
  KovMessageBus::Publish<KovScenarioEvent>(event);
  EXPECT_THAT(calls, ElementsAre("base"));
}

// A const, volatile or reference type would key a channel of its own that no subscriber hears.
template <class Event>
concept Publishable =
    requires(Event&& event) { KovMessageBus::Publish(std::forward<Event>(event)); };
// Names the channel explicitly, which is how an event is sent as one of its base classes. An
// unsuitable type makes the concept false instead of stopping the build.
template <class As, class Event>
concept PublishableAs = requires(Event& event) { KovMessageBus::Publish<As>(event); };
template <class Event>
concept Subscribable = requires { KovMessageBus::OnEvent<Event>(); };

// Both a named event and a temporary one are accepted.
static_assert(Publishable<KovTimeIsUpEvent&> && Publishable<KovTimeIsUpEvent>);
static_assert(!Publishable<const KovTimeIsUpEvent&> && !Publishable<const KovTimeIsUpEvent>);
static_assert(!Publishable<volatile KovTimeIsUpEvent&> && !Publishable<KovTimeIsUpEvent*>);
static_assert(PublishableAs<KovBaseEngineEvent, KovTimeIsUpEvent>);
static_assert(!PublishableAs<KovTimeIsUpEvent&, KovTimeIsUpEvent>);
static_assert(!PublishableAs<const KovTimeIsUpEvent, KovTimeIsUpEvent>);
static_assert(Subscribable<KovTimeIsUpEvent> && !Subscribable<const KovTimeIsUpEvent>);
static_assert(!Subscribable<KovTimeIsUpEvent&> && !Subscribable<const KovTimeIsUpEvent&>);

// A variable, a reference, a temporary and an explicitly named class must all lead to one channel,
// hence four calls.
TEST(MessageBus, ReachesTheSameSubscribersHoweverTheEventIsPassed) {
  const Testing::TestApp app;
  int calls = 0;
  KovMessageBus::OnEvent<KovTimeIsUpEvent>().Subscribe([&] { ++calls; });
  KovTimeIsUpEvent event;
  KovTimeIsUpEvent& reference = event;
  KovMessageBus::Publish(event);
  KovMessageBus::Publish(reference);
  KovMessageBus::Publish(KovTimeIsUpEvent{});
  KovMessageBus::Publish<KovTimeIsUpEvent>(reference);
  EXPECT_EQ(calls, 4);
}

// A component whose member functions are used as subscribers. It does not own the list, which must
// be set before the first event and outlive the component.
struct Tally : Runtime::Component {
  void Count(const KovScenarioFailedEvent& event) { calls->push_back(event.NextScene); }
  void CountAny() { calls->push_back(-1); }

  std::vector<int>* calls = nullptr;
};

// For scene 0 the filter holds back Count, and only CountAny adds its -1. For scene 3 both run, in
// the order of subscription, giving 3 and -1. The event after the owner's destruction adds
// nothing.
TEST(MessageBus, CallsAMemberFunctionOfItsOwnerWithOrWithoutTheEvent) {
  Testing::TestApp app;
  std::vector<int> calls;
  const auto tally = app.Add<Tally>();
  tally->calls = &calls;
  const auto failures = KovMessageBus::OnEvent<KovScenarioFailedEvent>();
  failures.Where([](const KovScenarioFailedEvent& event) { return event.NextScene > 0; })
      .Subscribe<&Tally::Count>(tally.Get());
  failures.Subscribe<&Tally::CountAny>(tally.Get());

  for (const int scene : {0, 3}) {
    KovScenarioFailedEvent event;
    event.NextScene = scene;
    KovMessageBus::Publish(event);
  }
  Runtime::DestroyImmediately(tally->GetSceneObject());
  KovMessageBus::Publish(KovScenarioFailedEvent{});
  EXPECT_THAT(calls, ElementsAre(-1, 3, -1));
}

// The first event arrives although the owner is switched off, and the second does not because the
// owner is gone. Destroying an object that is already inactive does not disable it again, so that
// count stays at 1.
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
