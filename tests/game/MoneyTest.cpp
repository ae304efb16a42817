/*
 * Follows money out of and into the player's purse. A price zone counts down while the player
 * stands in it, then takes money tick by tick until it opens, and dropped money pays out when
 * touched. Purse and price are shared configuration that scene components and tests both use, so a
 * test sets them after the app has been built and reads them back after frames have run.
 */
#include "StoreContent.h"
#include "game/kit/items/Pickable.h"
#include "game/kit/stations/Unlocker.h"
#include "game/store/money/CollectableMoney.h"
#include "runtime/content/Scenes.h"
#include "runtime/graphics/WorldText.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;

// AMOUNT is a placeholder, and the scene is not valid JSON until ZoneScene fills it in. The price
// is not written here: it comes from the zone's configuration, which starts at 3.
constexpr auto Zone = R"({"objects": [
  {"name": "Wall"},
  {"name": "Area", "active": false},
  {"name": "Pad", "children": [
    {"name": "Zone", "components": {
      "BoxCollider": {"size": 2, "isTrigger": true},
      "Unlocker": {"UnlockConfig": "@Data/Configuration/Unlock/Zone", "DecreaseAmount": AMOUNT,
                   "UnlockArea": "Area", "Wall": "Wall", "_resourceCountText": "Price"}}},
    {"name": "Price", "components": {"WorldText": {}}}]},
  {"name": "MainCharacter", "tag": "Player", "position": [10, 0, 0], "components": {
    "BoxCollider": {"size": 1}, "InventoryManager": {"_inventoryVisible": {"stackingPoint": "."},
                                                     "_inventoryInvisible": {"stackingPoint": "."}},
    "ResourceSpender": {}}}]})";

std::string ZoneScene(int amount) {
  std::string scene = Zone;
  return scene.replace(scene.find("AMOUNT"), 6, std::to_string(amount));
}

UnlockConfig& Price() { return Configuration<UnlockConfig>("Data/Configuration/Unlock/Zone"); }

class Unlocking : public testing::Test {
 protected:
  // The purse is filled once the new app exists, and a step follows so that the scene has run
  // before the test looks at it. Files passed in more can preset the price.
  void Open(int amount, int money, ContentFiles more = {}) {
    app.emplace(StoreSetup(ZoneScene(amount), std::move(more)));
    Purse().TotalMoney.Set(money);
    app->Step();
  }
  // The pad lies at the origin with a trigger two units wide, so the origin is inside and x = 10
  // is well outside.
  void Enter() { app->Get("MainCharacter").GetTransform().SetPosition({}); }
  void Leave() { app->Get("MainCharacter").GetTransform().SetPosition({10, 0, 0}); }
  std::string Label() { return app->Get<WorldText>("Price").text; }

  std::optional<TestApp> app;
};

TEST_F(Unlocking, PaysTickByTickAfterTheCountdownAndOpensOnTheTickThatPaysTheLast) {
  Open(1, 10);
  EXPECT_EQ(Label(), "3");
  Enter();
  // Nothing may be paid during the countdown, which lasts longer than 0.45 seconds.
  app->RunFor(0.45);
  EXPECT_EQ(Purse().TotalMoney.Get(), 10);

  std::vector<std::string> labels;
  ASSERT_TRUE(app->RunUntil([&] {
    // A label is recorded only when it changes, so the frames between two ticks add no duplicates.
    if (labels.empty() || labels.back() != Label()) labels.push_back(Label());
    return !app->Get("Pad").IsActive();
  }));
  EXPECT_THAT(labels, testing::ElementsAre("3", "2", "1", "0"));
  EXPECT_EQ(Purse().TotalMoney.Get(), 7);
  EXPECT_EQ(Price().RequiredResource.Get(), 0);
  EXPECT_TRUE(Price().isUnlock.Get());
  EXPECT_TRUE(app->Get("Area").IsActive());
  EXPECT_FALSE(app->Get("Wall").IsActive());

  // An open zone is done with the money, and stays open.
  app->Get("Wall").SetActive(true);
  // The wall was switched on by hand just before. If new money made the zone open a second time,
  // the wall would vanish again or the purse would shrink.
  Purse().TotalMoney.Set(20);
  app->RunFor(0.2);
  EXPECT_TRUE(app->Get("Wall").IsActive());
  EXPECT_EQ(Purse().TotalMoney.Get(), 20);
  // Loading the scene anew resets its objects, but the unlock is kept in the configuration, so the
  // pad must go and the area must appear without another payment.
  Scenes::Current().Load("Shop");
  app->Step(2);
  EXPECT_FALSE(app->Get("Pad").IsActive());
  EXPECT_TRUE(app->Get("Area").IsActive());
}

TEST_F(Unlocking, NeverTakesMoreThanThePlayerHasOrThePriceLeft) {
  // Money short of the price, money that pays it with the last coin, more than enough.
  const struct {
    // A tick pays the smallest of amount, purse and price left. In the last case a tick of 5 meets
    // a price of 3, so 3 of the 4 coins go and 1 stays.
    int amount, money, left, price;
  } cases[] = {{1, 2, 0, 1}, {1, 3, 0, 0}, {5, 4, 1, 0}};
  for (const auto& [amount, money, left, price] : cases) {
    SCOPED_TRACE(testing::Message() << amount << " a tick from " << money);
    Open(amount, money);
    Enter();
    app->RunFor(1);
    EXPECT_EQ(Purse().TotalMoney.Get(), left);
    EXPECT_EQ(Price().RequiredResource.Get(), price);
    EXPECT_EQ(Price().isUnlock.Get(), price == 0);
    EXPECT_EQ(app->Get("Pad").IsActive(), price != 0);
    app.reset();
  }
}

TEST_F(Unlocking, AZoneSavedWithItsPriceBelowZeroIsOpen) {
  // The price is saved as -1 without an unlock flag. Anything at or below zero has to count as
  // paid, and opening this way costs nothing.
  Open(1, 10,
       {{"Data/Configuration/Unlock/Zone.asset.json",
         R"({"type": "UnlockConfig", "id": 7, "RequiredResource": -1})"}});
  EXPECT_FALSE(app->Get("Pad").IsActive());
  EXPECT_TRUE(Price().isUnlock.Get());
  EXPECT_EQ(Purse().TotalMoney.Get(), 10);
}

TEST_F(Unlocking, WaitsForMoneyAndStopsWhenLeft) {
  Open(1, 0);
  Enter();
  app->RunFor(1);
  EXPECT_EQ(Price().RequiredResource.Get(), 3);
  // The countdown has already passed, so a coin that arrives while the player waits is taken
  // within 0.2 seconds, bringing the price from 3 to 2.
  Purse().TotalMoney.Set(1);
  app->RunFor(0.2);
  EXPECT_EQ(Price().RequiredResource.Get(), 2);

  Purse().TotalMoney.Set(10);
  // No frame runs between filling the purse and leaving, so no tick can take a coin in between.
  Leave();
  app->RunFor(0.1);
  Enter();
  // Leaving after 0.3 seconds is still within the countdown. It has to start over on entering and
  // be dropped on leaving, or money would go during the second that follows.
  app->RunFor(0.3);
  Leave();
  app->RunFor(1);
  EXPECT_EQ(Purse().TotalMoney.Get(), 10);
}

class Money : public testing::Test {
 protected:
  // The hand is a second collider tagged Player at the same place as the body, so one touch
  // reaches the money twice.
  Money()
      : app(StoreSetup(R"({"objects": [{"name": "MainCharacter", "tag": "Player",
      "position": [10, 0, 0], "components": {"BoxCollider": {"size": 1}},
      "children": [{"name": "Hand", "tag": "Player", "components": {"BoxCollider": {"size": 1}}}]}]})")) {
  }

  Ref<SceneObject> Drop() {
    const Ref<SceneObject> money = Instantiate(Resources::Load<SceneObject>("Templates/Money"));
    app.Step();
    return money;
  }
  void Touch() { app.Get("MainCharacter").GetTransform().SetPosition({}); }

  TestApp app;
};

TEST_F(Money, PaysItsValueTimesTheWholeIncomeRateOnceAndIsGone) {
  // The rate is cut to its whole part before it multiplies the value of 5: 1.99 counts as 1 and
  // pays 5, while 2 pays 10.
  for (const auto [rate, paid] : {std::pair{1.99f, 5}, {2.f, 10}}) {
    Purse().TotalMoney.Set(0);
    Purse().IncomeRate.Set(rate);
    const Ref<SceneObject> money = Drop();
    // By the end of the first step the dropped money has lost its item component, so it can no
    // longer be carried.
    EXPECT_FALSE(money->GetComponent<Stackyard::Pickables::Pickable>());
    int collections = 0;
    money->GetComponent<CollectableMoney>()->Collected.Subscribe(
        [&](const SceneObject&) { ++collections; });
    // Two colliders of the player touch it, and it leaves the body's reach and comes back.
    Touch();
    app.Step(3);
    app.Get("MainCharacter").GetTransform().SetPosition({10, 0, 0});
    app.Step(3);
    Touch();
    app.RunFor(0.5);
    EXPECT_EQ(Purse().TotalMoney.Get(), paid);
    EXPECT_EQ(collections, 1);
    EXPECT_FALSE(money);
    // The player has to be away from the origin before the next round drops money there, or it
    // would be touched at once.
    app.Get("MainCharacter").GetTransform().SetPosition({10, 0, 0});
    app.Step();
  }
}

TEST_F(Money, StopsAtTheLargestAmount) {
  Purse().IncomeRate.Set(1e30f);
  // One below the limit, the purse has room for a single coin, while 5 times 1e30 is far beyond an
  // int. The sum must stop at the maximum instead of wrapping to a negative amount.
  Purse().TotalMoney.Set(std::numeric_limits<int>::max() - 1);
  Drop();
  Touch();
  app.RunFor(0.5);
  EXPECT_EQ(Purse().TotalMoney.Get(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Testing
