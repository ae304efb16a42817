/*
 * Checks the state machine and the object pool through what they leave behind. States write to a
 * shared Journal as they are entered, left and updated, so one string records the order of a whole
 * run. The pool tests compare the copies handed out with the children of the pool's parent object.
 */
#include "foundation/patterns/KovPool.h"
#include "foundation/patterns/KovStateMachine.h"
#include "support/TestApp.h"

namespace Kovenza::Engine::DesignPatterns {
namespace {

using namespace StateMachine::FSM;
using ObjectPooling::KovPool;
using Runtime::SceneObject;
using Testing::TestApp;

struct Journal : std::string {};

template <char Name, class Base = Model::KovState>
struct Recording : Base {
  void Enter() override { Runtime::Shared<Journal>() += {'+', Name}; }
  void Exit() override { Runtime::Shared<Journal>() += {'-', Name}; }
  void Update() override { Runtime::Shared<Journal>() += Name; }
};

using Idle = Recording<'i'>;
// Writes the same letter as Idle but is a class of its own, so Change<Idle> must not settle for
// it.
struct Dozing : Idle {};
using Tuned = Recording<'t', Model::KovCustomAssetState>;

TEST(StateMachine, ChangesByExactClass) {
  TestApp app;
  KovStateMachine machine;
  EXPECT_TRUE(machine.Add<Dozing>());
  EXPECT_FALSE(machine.Change<Idle>());
  EXPECT_TRUE(machine.Add<Idle>());
  EXPECT_FALSE(machine.Add<Idle>());
  machine.Update();

  EXPECT_TRUE(machine.Change<Idle>());
  // A fresh Idle is accepted, yet the machine goes to the registered one of that class, as the
  // comparison with item 1 shows.
  EXPECT_TRUE(machine.Change(std::make_shared<Idle>()));
  EXPECT_FALSE(machine.Change<Tuned>());
  EXPECT_EQ(machine.GetCurrentState(), machine.GetItem(1));
  machine.Add<Tuned>();
  machine.Change<Tuned>();
  machine.Clear();
  machine.Update();
  // A letter without a sign comes from a state's Update. The first Update call left none, and the
  // closing "t" was written after Clear, which therefore keeps the current state running.
  EXPECT_EQ(Runtime::Shared<Journal>(), "+i-i+i-i+tt");
}

TEST(StateMachine, OnlyAddAdoptsAndAStateMayOutliveItsMachine) {
  const auto added = std::make_shared<Idle>();
  const auto inserted = std::make_shared<Idle>();
  {
    KovStateMachine machine;
    machine.Add(added);
    machine.Add(added);
    // Inserting at 0 pushes the added state to index 1 but sets no machine on the inserted one.
    // Adding the same state twice had no effect, hence two items.
    machine.Insert(0, inserted);
    EXPECT_THAT(machine.GetItems(), testing::SizeIs(2));
    EXPECT_EQ(machine.IndexOf(added), 1);
    EXPECT_EQ(added->GetStateMachine(), &machine);
    EXPECT_EQ(inserted->GetStateMachine(), nullptr);

    std::array<Model::KovStateRef, 2> copy;
    EXPECT_NO_THROW(machine.CopyTo(copy, 0));
    // Two items starting at index 1 would need three places, and the array has two.
    EXPECT_THROW(machine.CopyTo(copy, 1), Runtime::ArgumentError);
    EXPECT_THROW(machine.RemoveAt(2), Runtime::ArgumentError);
  }
  // The state is still held here, so the machine has to clear its back pointer when it goes, or
  // this would point to a dead object.
  EXPECT_EQ(added->GetStateMachine(), nullptr);
}

TEST(Pool, HandsOutTheOldestCopyAndGrowsWhenEmpty) {
  TestApp app;
  KovPool pool(SceneObject::Create("Coin"), 3);
  const Runtime::Transform& parent = app.Get("Coin Pool").GetTransform();
  EXPECT_FALSE(parent.GetChild(2).GetSceneObject().IsActive());

  // Null must not enter the queue, or one of the four rounds below would not get the expected
  // copy. Three copies were waiting, and the fourth round makes a new one.
  pool.AddToPool(nullptr);
  for (int i = 0; i < 4; ++i) {
    const auto copy = pool.GetFromPool();
    EXPECT_EQ(&copy->GetTransform(), &parent.GetChild(i));
    EXPECT_TRUE(copy->IsActive());
  }
  EXPECT_EQ(parent.GetChildCount(), 4);
}

TEST(Pool, PassesOverCopiesDestroyedWhileTheyWaited) {
  TestApp app;
  KovPool pool(SceneObject::Create("Coin"), 1, nullptr);
  // The queue still holds the destroyed copy, so the pool has to skip it and find or make a live
  // one.
  Runtime::DestroyImmediately(pool.ObjectPool.front());
  EXPECT_TRUE(pool.GetFromPool()->IsActive());
}

}  // namespace
}  // namespace Kovenza::Engine::DesignPatterns
