/*
 * Exercises coroutines, timers, calls from other threads, signals and reactive values, mostly
 * through one small component that counts. Its coroutines leave their result in a counter that the
 * tests read after stepping the app. Many expectations depend on when something happens: what runs
 * at once inside the starting call, what waits for a step, and what a handler may change while an
 * emission is under way.
 */
#include <thread>

#include "runtime/async/Timers.h"
#include "runtime/core/Reactive.h"
#include "runtime/core/Time.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;
using testing::ElementsAre;

struct Worker : Component {
  Task<> CountFrames() {
    // Counts before the first wait, so starting this adds one at once, without a step.
    for (;; co_await NextFrame()) ++count;
  }
  Task<int> Measure(double seconds) {
    const auto start = Time::GetFrameCount();
    co_await Seconds(seconds);
    co_return static_cast<int>(Time::GetFrameCount() - start);
  }
  Task<int> Answer(bool fails) {
    if (fails) throw Error("No answer");
    co_return 42;
  }
  Task<> Keep(Task<int> task) { count = co_await task; }
  Task<> StopSelf() {
    // Without this wait the body would run inside StartRoutine, before the caller has stored the
    // handle in `routine`, and there would be nothing to stop.
    co_await NextFrame();
    routine.Stop();
    // Still runs: a stopped routine goes on to its next wait and ends there, so the 2 below is
    // never reached.
    count = 1;
    co_await NextFrame();
    count = 2;
  }
  void Count() { ++count; }

  int count = 0;
  Routine routine;
};

TEST(Async, ARoutineEndsWithDeactivationAndATaskOnlyWithDestruction) {
  TestApp app;
  const Ref<Worker> worker = app.Add<Worker>();
  const Routine routine = worker->StartRoutine(worker->CountFrames());
  const Routine task = worker->StartTask(worker->CountFrames());
  EXPECT_EQ(worker->count, 2);

  // Disabling the component stops neither of the two; each counts once more, from 2 to 4.
  worker->SetEnabled(false);
  app.Step();
  EXPECT_EQ(worker->count, 4);

  worker->GetSceneObject().SetActive(false);
  // An inactive object refuses the routine before its body begins, so the count stays at 4. After
  // reactivation only the task is left to make it 5.
  EXPECT_FALSE(worker->StartRoutine(worker->CountFrames()).IsRunning());
  worker->GetSceneObject().SetActive(true);
  app.Step();
  EXPECT_EQ(worker->count, 5);
  EXPECT_FALSE(routine.IsRunning());

  Destroy(worker);
  app.Step(2);
  EXPECT_FALSE(task.IsRunning());
}

TEST(Async, WaitsFollowGameTime) {
  const struct {
    float scale;
    double seconds;
    int frames;
  } cases[] = {{1, 0.5, 30}, {0.5f, 0.5, 60}, {1, 0, 1}, {0, 0.5, 0}};
  for (const auto& [scale, seconds, frames] : cases) {
    TestApp app;
    Time::SetScale(scale);
    const Ref<Worker> worker = app.Add<Worker>();
    worker->StartTask(worker->Keep(worker->Measure(seconds)));
    app.RunFor(2);
    EXPECT_EQ(worker->count, frames);
  }
}

TEST(Async, AFinishedTaskDoesNotSuspendAndAnErrorReachesTheLog) {
  TestApp app;
  const Ref<Worker> worker = app.Add<Worker>("Clerk");
  worker->StartTask(worker->Keep(worker->Answer(false)));
  // No step was needed: awaiting a task that has already finished goes straight on.
  EXPECT_EQ(worker->count, 42);
  worker->StartTask(worker->Keep(worker->Answer(true)));
  // The error passes from Answer through the await in Keep, and the log adds the object's name and
  // the component's type.
  EXPECT_THAT(app.TakeErrors(), ElementsAre("No answer [Clerk:Worker]"));
}

TEST(Async, ARoutineMayStopItself) {
  TestApp app;
  const Ref<Worker> worker = app.Add<Worker>();
  worker->routine = worker->StartRoutine(worker->StopSelf());
  app.Step(3);
  EXPECT_EQ(worker->count, 1);
}

TEST(Async, TimersDoNotDriftAndObserversSeeOnlyChanges) {
  TestApp app;
  const Ref<Worker> worker = app.Add<Worker>();
  Every<&Worker::Count>(worker.Get(), 0.07);
  app.RunFor(7.03);
  // 0.07 seconds is 4.2 frames. A timer that started anew at each late frame would fire every 5
  // frames, about 84 times; keeping the remainder gives 7.03 / 0.07, so 100.
  EXPECT_EQ(worker->count, 100);

  std::vector<int> seen;
  ObserveChanges(
      worker.Get(), [&] { return worker->count / 10; }, [&](int tens) { seen.push_back(tens); });
  app.RunFor(1.5);
  // The observer is told the present value, 10, first. By 8.53 seconds the count is 121, hence 12.
  EXPECT_THAT(seen, ElementsAre(10, 11, 12));
}

TEST(Async, AWorkerThreadReachesOnlyALivingOwner) {
  TestApp app;
  int calls = 0;
  const Ref<Worker> gone = app.Add<Worker>();
  std::jthread(MainThreadCall(app.Add<Worker>().Get(), [&] { calls += 1; })).join();
  std::jthread(MainThreadCall(gone.Get(), [&] { calls += 10; })).join();
  // Its call has been made but still waits for the main thread, so the step must drop it rather
  // than run it for a dead owner.
  DestroyImmediately(gone);
  EXPECT_EQ(calls, 0);
  app.Step(2);
  EXPECT_EQ(calls, 1);
}

TEST(Signal, SurvivesWhateverItsHandlersDo) {
  TestApp app;
  auto signal = std::make_unique<Signal<int>>();
  std::string calls;
  Subscription leaver;
  signal->Subscribe([&](int depth) {
    calls += fmt::format("a{} ", depth);
    // Only the outer emission goes on, or Emit(1) would recurse without end.
    if (depth != 0) return;
    leaver.Cancel();
    signal->Emit(1);
    // Joins during the emission of 0, so it is first called by Emit(2), where it destroys the
    // signal in the middle of emitting.
    signal->Subscribe([&] { signal.reset(); });
    throw Error("It broke");
  });
  leaver = signal->Subscribe([&] { calls += "left "; });
  signal->Subscribe([&](int depth) { calls += fmt::format("b{} ", depth); });
  const Ref<Worker> owner = app.Add<Worker>();
  signal->Subscribe(owner.Get(), [&] { calls += "dead "; });
  DestroyImmediately(owner);

  signal->Emit(0);
  // The nested emission finishes before the outer one reaches b. The error is logged and does not
  // keep b0 from running.
  EXPECT_EQ(calls, "a0 a1 b1 b0 ");
  EXPECT_THAT(app.TakeErrors(), ElementsAre("It broke"));
  signal->Emit(2);
  EXPECT_EQ(signal, nullptr);
}

TEST(Signal, PassesOverOneWhoLeavesDuringAnEmissionOnceAllWereSeenAlive) {
  using Leave = void (*)(Signal<>&, Subscription&, const Ref<Worker>&);
  const Leave leaves[] = {
      [](Signal<>&, Subscription& handle, const Ref<Worker>&) { handle.Cancel(); },
      [](Signal<>& signal, Subscription&, const Ref<Worker>& owner) {
        signal.Unsubscribe(owner.Get());
      },
      [](Signal<>&, Subscription&, const Ref<Worker>& owner) { DestroyImmediately(owner); },
  };
  for (const Leave leave : leaves) {
    TestApp app;
    Signal<> signal;
    const Ref<Worker> owner = app.Add<Worker>();
    Subscription handle;
    bool isLeaving = false;
    int reached = 0;
    int after = 0;
    // Subscribed first, so the leaving happens before the same emission reaches the one who
    // leaves.
    signal.Subscribe([&] {
      if (isLeaving) leave(signal, handle, owner);
    });
    handle = signal.Subscribe(owner.Get(), [&] { ++reached; });
    signal.Subscribe([&] { ++after; });
    signal.Emit();
    signal.Emit();
    isLeaving = true;
    signal.Emit();
    signal.Emit();
    // Reached by the two ordinary emissions, but not by the one during which it left.
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(after, 4);
    EXPECT_FALSE(handle.IsActive());
  }
}

TEST(Signal, KeepsEveryHandleWorkingAsSubscribersComeAndGo) {
  Signal<> signal;
  std::string calls;
  std::vector<Subscription> handles;
  const auto subscribe = [&](std::string name) {
    // A capture too large or too rich to be held in place.
    handles.push_back(signal.Subscribe([&calls, name = std::move(name)] { calls += name; }));
  };
  subscribe("a");
  subscribe("b");
  Subscription joiner;
  const Subscription once = signal.Subscribe([&] {
    // Joins in the middle of an emission and so stays silent until the next one.
    if (!joiner.IsActive()) joiner = signal.Subscribe([&] { calls += "j"; });
  });
  signal.Emit();
  EXPECT_EQ(calls, "ab");
  EXPECT_TRUE(joiner.IsActive());

  handles[0].Cancel();
  for (int i = 0; i < 40; ++i) subscribe(i == 0 ? "c" : "");
  signal.Emit();
  // The earlier "ab", then b, j and c in order of subscription; a has been cancelled.
  EXPECT_EQ(calls, "abbjc");
  EXPECT_FALSE(handles[0].IsActive());
  joiner.Cancel();
  handles[1].Cancel();
  calls.clear();
  signal.Emit();
  // The joiner subscribes again during this emission, so its j is not heard yet.
  EXPECT_EQ(calls, "c");
  EXPECT_TRUE(handles[2].IsActive() && once.IsActive());
}

TEST(Reactive, TellsTheCurrentValueAndThenOnlyChanges) {
  Reactive<int> money(5);
  std::vector<int> seen;
  money.Subscribe([&](int value) { seen.push_back(value); });
  for (const int value : {5, 7, 7, 5}) money.Set(value);
  // The first 5 comes from subscribing. Setting 5 again and the second 7 change nothing and are
  // not told.
  EXPECT_THAT(seen, ElementsAre(5, 7, 5));
}

}  // namespace
}  // namespace Testing
