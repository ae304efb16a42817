/*
 * Checks how component and asset singletons find, create, adopt or replace their instance, and how
 * often it is initialized. Counting slips in between a test class and its singleton base, where it
 * counts Initialize calls and can ask for the instance from inside one. The typed tests put Bank
 * and Clerk through the same cases in an app without scene files. The two tests at the end supply
 * their own files, to follow instances across a scene change and an app restart.
 */
#include "foundation/singletons/KovCustomAssetSingletonBase.h"
#include "foundation/singletons/KovGlobalSingletonBase.h"
#include "foundation/singletons/KovSceneSingletonBase.h"
#include "runtime/content/Scenes.h"
#include "support/TestApp.h"

namespace {

using namespace Kovenza::Engine::DesignPatterns::Singleton;
using namespace Runtime;
using Testing::TestApp;

template <class Base>
struct Counting : Base {
  // Counts before anything can throw, then optionally re-enters GetInstance before the base has
  // finished, which is the recursion that the base must reject.
  void Initialize() override {
    ++initializations;
    if (readsItself) Base::GetInstance();
    Base::Initialize();
  }

  int initializations = 0;
  bool readsItself = false;
};

struct Bank : Counting<KovGlobalSingletonBase<Bank>> {};
struct Clerk : Counting<KovSceneSingletonBase<Clerk>> {};
struct Prices : Counting<CustomAsset::KovLoadedCustomAssetSingletonBase<Prices>> {};
struct Rules : Counting<CustomAsset::KovResourcesCustomAssetSingletonBase<Rules>> {
  using Counting::InstanceLookupPath;
};

void Register(TypeRegistry& registry) { registry.AddModule("Test")->Add<Bank, Clerk, Rules>(); }

template <class T>
class ComponentSingleton : public testing::Test {
 protected:
  TestApp app;
};
using ComponentForms = testing::Types<Bank, Clerk>;
TYPED_TEST_SUITE(ComponentSingleton, ComponentForms);

TYPED_TEST(ComponentSingleton, IsCreatedUnderItsClassNameWhenMissing) {
  const auto instance = TypeParam::GetInstance();
  EXPECT_EQ(instance->GetSceneObject().GetName(), TypeOf<TypeParam>().name);
  EXPECT_TRUE(instance->IsInitialized());
  EXPECT_EQ(TypeParam::GetInstance(), instance);
  EXPECT_EQ(instance->initializations, 1);
}

TYPED_TEST(ComponentSingleton, AdoptsAnInactiveObjectAndInitializesItOnlyOnce) {
  const auto placed = this->app.template Add<TypeParam>();
  placed->GetSceneObject().SetActive(false);
  // Initialized by hand first, so the count of 1 below shows that GetInstance adopts the object
  // without a second Initialize, even though it is inactive.
  placed->Initialize();
  EXPECT_EQ(TypeParam::GetInstance(), placed);
  EXPECT_EQ(placed->initializations, 1);
}

TYPED_TEST(ComponentSingleton, RejectsARecursiveFirstAccessAndCanBeTriedAgain) {
  const auto placed = this->app.template Add<TypeParam>();
  placed->readsItself = true;
  EXPECT_THROW(TypeParam::GetInstance(), Error);
  // The failed access must leave no half-made state behind, or this second try would throw as
  // well.
  placed->readsItself = false;
  EXPECT_EQ(TypeParam::GetInstance(), placed);
}

TEST(Singletons, TheGlobalOneOutlivesItsSceneAndTheSceneOneIsReplaced) {
  const std::string scene = R"({"objects": [
      {"name": "Bank", "components": {"Bank": {"isAutoInitialized": true}}},
      {"name": "Clerk", "components": {"Clerk": {"isAutoInitialized": true}}},
      {"name": "Understudy", "components": {"Clerk": {}}}]})";
  TestApp app(
      {.registerTypes = Register, .files = {{"A.scene.json", scene}, {"B.scene.json", scene}}});
  const Ref<Bank> bank = app.Get<Bank>("Bank");
  const Ref<Clerk> clerk = Clerk::GetExistingInstance();
  EXPECT_TRUE(bank->IsInitialized());
  EXPECT_TRUE(clerk->IsInitialized());

  // Both scenes hold the same objects, so B brings another Bank and two more Clerks. The old Bank
  // must be the single one left, while the old Clerk reference turns false.
  Scenes::Current().Load("B");
  app.Step();
  EXPECT_THAT(FindAll<Bank>(), testing::ElementsAre(bank));
  EXPECT_EQ(Bank::GetInstance(), bank);
  EXPECT_FALSE(clerk);
  EXPECT_EQ(Clerk::GetInstance(), &app.Get<Clerk>("Clerk"));
  EXPECT_EQ(FindAll<Clerk>().size(), 2);
}

TEST(Singletons, AnAssetIsInitializedOnlyWhenItHadToBeCreated) {
  TestApp app({.registerTypes = Register,
               .files = {{"A/Easy.asset.json", R"({"type": "Rules"})"},
                         {"B/Hard.asset.json", R"({"type": "Rules"})"}}});
  // Two files hold a Rules asset, and the lookup path settles which one is loaded: "B" gives Hard,
  // not Easy.
  Rules::InstanceLookupPath() = "B";
  EXPECT_EQ(Rules::GetInstance()->GetAssetName(), "Hard");
  EXPECT_TRUE(Prices::GetInstance()->IsInitialized());

  // The restart drops the Prices created above, so the asset made next is the one found. Being
  // found rather than created, it stays uninitialized.
  app.Restart();
  const auto inMemory = CreateAsset<Prices>();
  EXPECT_EQ(Prices::GetInstance(), inMemory);
  EXPECT_FALSE(inMemory->IsInitialized());
}

}  // namespace
