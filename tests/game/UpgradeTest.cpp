/*
 * Presses the buttons of the upgrade panel through its handler and checks the money, the
 * configurations and the look of the cards. PanelScene generates one card for each label, and the
 * fixture's Open starts the app with that scene and counts the requests to spawn a worker. A
 * typical test sets the balance with Pay, calls a method of the handler and reads the results from
 * the shared configuration assets or the scene. The last test uses a scene of its own to check the
 * station that opens a panel.
 */
#include "StoreContent.h"
#include "foundation/events/KovMessageBus.h"
#include "game/store/StoreEvents.h"
#include "game/store/upgrades/CashierHandler.h"
#include "game/store/upgrades/UpgradeCard.h"
#include "game/store/upgrades/UpgradeHandle.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/content/Scenes.h"
#include "runtime/scene/Find.h"

namespace Testing {
namespace {

using namespace Kovenza::Casaloft::Engine;
using namespace Runtime;
using Kovenza::Reactive::Engine::KovMessageBus;

// Each name is used as a field of UpgradeHandle, as the name of the label object and, with Card
// added, as the name of its card. An entry therefore has to match a field of the handler exactly.
constexpr const char* Labels[] = {
    "CharacterCapacityText", "CharacterSpeedText", "CharacterPickSpeedText", "BoxSpawnerSpeedText",
    "WorkerCapacityText",    "CashierTxt",         "WorkerSpeedText",        "GetWorkerTxt",
    "CustomerCapacityText",  "CustomerSpeedText",  "CustomerIncomeText"};

// Each label sits on the price tag of its own card.
std::string PanelScene() {
  std::string fields, children;
  for (const char* label : Labels) {
    // Starts with a comma because the entries follow the handler's fixed fields. For CashierTxt
    // the value is the path CashierTxtCard/Tag/CashierTxt, relative to the panel.
    fields += fmt::format(R"(, "{0}": "{0}Card/Tag/{0}")", label);
    // The comma goes before every card but the first, as JSON allows none at the end. The label
    // starts at x = 13, beside the coin, so a test can see it move to 0 once the card is sold out.
    children += fmt::format(
        R"({}{{"name": "{}Card",
          "components": {{"CanvasRect": {{}}, "Button": {{}},
            "UpgradeCard": {{"button": ".", "tag": "Tag", "coin": "Tag/Coin", "price": "Tag/{}",
                            "soldOutColor": "#000000", "tagGroup": "Tag", "unaffordableAlpha": 0.5}}}},
          "children": [{{"name": "Tag", "components": {{"CanvasRect": {{}},
              "Image": {{"color": "#00FF00", "bottomColor": "#008000"}}, "CanvasGroup": {{}}}},
            "children": [{{"name": "Coin"}},
              {{"name": "{}", "position": [13, 0, 0], "components": {{"CanvasRect": {{}}, "Label": {{}}}}}}]}}]}})",
        children.empty() ? "" : ", ", label, label, label);
  }
  return fmt::format(R"({{"objects": [{{"components": {{"Canvas": {{}}}}, "children": [
      {{"name": "Panel", "components": {{"UpgradeHandle": {{
        "Cashier": "@Templates/Cashier", "CharacterCost": "@Data/Costs/Character",
        "WorkerCost": "@Data/Costs/Worker", "CustomerCost": "@Data/Costs/Customer"{}}}}},
       "children": [{}]}}]}}]}})",
                     fields, children);
}

const ContentFiles Cashier{{"Templates/Cashier.template.json",
                            R"({"name": "HiredCashier", "components": {"ClipPlayer": {},
         "SimpleAnimPlayer": {"_clipPlayer": "."}, "CashierHandler": {"AnimPlayer": "."}}})"}};

class Upgrades : public testing::Test {
 protected:
  // Has to run before the other helpers, which use the app or the content it loads. It is not done
  // in the constructor, so each test opens the panel itself.
  void Open() {
    app.emplace(StoreSetup(PanelScene(), Cashier));
    hiring = KovMessageBus::OnEvent<WorkerEvent::SpawnWorker>().Subscribe([this] { ++hires; });
  }
  UpgradeHandle& Panel() { return app->Get<UpgradeHandle>("Panel"); }
  std::string Text(std::string_view label) { return app->Get<Label>(label).text; }
  // Replaces the balance instead of adding to it, then runs one step so that the cards can follow
  // the new amount.
  void Pay(int money) {
    Purse().TotalMoney.Set(money);
    app->Step();
  }

  static CharacterConfig& Player() {
    return Configuration<CharacterConfig>(ConfigPaths::Character);
  }
  static WorkerConfig& Workers() { return Configuration<WorkerConfig>(ConfigPaths::Worker); }
  static SpawnerConfig& Shelves() { return Configuration<SpawnerConfig>(ConfigPaths::Spawner); }

  std::optional<TestApp> app;
  int hires = 0;
  // Declared after the app and so destroyed before it.
  Subscription hiring;
};

// The whole price decides whether a sale happens, but only its integer part is taken: 12 does not
// cover 12.9, while 13 does and leaves 13 - 12 = 1. The speed upgrade shows that money equal to
// the price is enough.
TEST_F(Upgrades, ChargeTheIntegerPartOfAPriceThatTheMoneyCovers) {
  Open();
  EXPECT_EQ(Text("BoxSpawnerSpeedText"), "12.9");
  EXPECT_EQ(Text("CharacterCapacityText"), "10$");

  Pay(12);
  Panel().onSpawnerCapacity();
  EXPECT_EQ(Purse().TotalMoney.Get(), 12);
  EXPECT_EQ(Shelves().SpawnCapacity.Get(), 2);

  Pay(13);
  Panel().onSpawnerCapacity();
  EXPECT_EQ(Purse().TotalMoney.Get(), 1);
  // The shelves follow one configuration and the box spawners the player's; both grow.
  EXPECT_EQ(Shelves().SpawnCapacity.Get(), 3);
  EXPECT_EQ(Player().SpawnCapacity.Get(), 3);

  Pay(10);
  Panel().OnPlayerSpeed();
  EXPECT_EQ(Purse().TotalMoney.Get(), 0);
  EXPECT_FLOAT_EQ(Player().Speed.Get(), 4.6f);
}

// The list has one price, 20. After that sale the index is 1, past the end, so the label reads MAX
// and a second press changes nothing although 80 is left.
TEST_F(Upgrades, WorkerCapacityGrowsTheStackAndEndsAtMax) {
  Open();
  Pay(100);
  Panel().OnWorkerStackCapacity();
  EXPECT_EQ(Purse().TotalMoney.Get(), 80);
  EXPECT_EQ(Workers().EntityStackCapacity.Get(), 3);
  EXPECT_EQ(Workers().EntityStackCapacityIndex.Get(), 1);
  EXPECT_EQ(Text("WorkerCapacityText"), "MAX");

  // Past the end of its price list nothing more is sold.
  Panel().OnWorkerStackCapacity();
  EXPECT_EQ(Purse().TotalMoney.Get(), 80);
  EXPECT_EQ(Workers().EntityStackCapacity.Get(), 3);
}

// Three presses hire two workers, for 40 and 50, and the third is refused although the list has
// another price and the money would cover it. The second cashier press is refused in the same way,
// so 30 is taken once.
TEST_F(Upgrades, HireTwoWorkersAndOneCashierAndBringThemBackAtTheNextStart) {
  Open();
  Pay(1000);
  for (int press = 0; press < 3; ++press) Panel().OnWorkerSpawn();
  EXPECT_EQ(hires, 2);
  EXPECT_EQ(Workers().WorkerIndex.Get(), 2);
  EXPECT_EQ(Purse().TotalMoney.Get(), 1000 - 40 - 50);

  Panel().OnCashierSpawn();
  Panel().OnCashierSpawn();
  app->Step();
  EXPECT_EQ(Purse().TotalMoney.Get(), 1000 - 40 - 50 - 30);
  EXPECT_EQ(Text("CashierTxt"), "MAX");
  EXPECT_EQ(FindAll<CashierHandler>().size(), 1u);
}

TEST_F(Upgrades, LargerBasketsComeBeforeTheirCharge) {
  Open();
  Pay(7);
  CustomerConfig& customers = Configuration<CustomerConfig>(ConfigPaths::Customer);
  std::vector<int> moneySeen;
  const Subscription watching = customers.EntityStackCapacity.Subscribe(
      [&](int) { moneySeen.push_back(Purse().TotalMoney.Get()); });
  Panel().OnCustomerStackCapacity();
  // Both entries are the money before the price of 5 is taken. If the charge came first, the
  // growth would be recorded with 2.
  EXPECT_EQ(moneySeen, (std::vector<int>{7, 7}));
  EXPECT_EQ(customers.EntityStackCapacity.Get(), 2);
  EXPECT_EQ(Purse().TotalMoney.Get(), 2);

  // Without the money, nothing grows.
  Panel().OnCustomerStackCapacity();
  EXPECT_EQ(customers.EntityStackCapacity.Get(), 2);
  EXPECT_EQ(Purse().TotalMoney.Get(), 2);
}

// No step runs between the presses and the checks, so a card has to change its look during the
// press that sells it out. Its gradient goes along with its colour: a bottomColor left in place
// would still show green below the black.
TEST_F(Upgrades, ASoldOutCardTakesNoTouchesAndLooksIt) {
  Open();
  const auto card = [&](std::string_view label) -> UpgradeCard& {
    return app->Get<UpgradeCard>(fmt::format("{}Card", label));
  };
  const auto part = [&](std::string_view label, std::string_view path) -> SceneObject& {
    return card(label).GetTransform().Find(path)->GetSceneObject();
  };
  const auto tag = [&](std::string_view label) -> Image& {
    return *part(label, "Tag").GetComponent<Image>();
  };
  EXPECT_FALSE(card("WorkerCapacityText").IsSoldOut());
  EXPECT_TRUE(app->Get<Button>("WorkerCapacityTextCard").AcceptsInput());

  Pay(1000);
  Panel().OnWorkerStackCapacity();
  Panel().OnCashierSpawn();
  Panel().OnWorkerSpawn();
  Panel().OnWorkerSpawn();
  for (const char* label : {"WorkerCapacityText", "CashierTxt", "GetWorkerTxt"}) {
    SCOPED_TRACE(label);
    EXPECT_TRUE(card(label).IsSoldOut());
    EXPECT_FALSE(app->Get<Button>(fmt::format("{}Card", label)).AcceptsInput());
    EXPECT_EQ(tag(label).color, Colors::Black);
    EXPECT_FALSE(tag(label).bottomColor);
    EXPECT_FALSE(part(label, "Tag/Coin").IsActiveSelf());
    EXPECT_EQ(app->Get(label).GetTransform().GetLocalPosition().x, 0);
  }
  // Two workers are all there are, even with a price left on the list.
  EXPECT_EQ(Text("GetWorkerTxt"), "MAX");
  // The others stay as they were.
  EXPECT_FALSE(card("WorkerSpeedText").IsSoldOut());
  EXPECT_EQ(tag("WorkerSpeedText").color, Colors::Green);
  EXPECT_EQ(app->Get("WorkerSpeedText").GetTransform().GetLocalPosition().x, 13);
}

// The tag's alpha is 0.5 below the price and 1 from the price upwards, here at 9 and at 10. Being
// sold out takes precedence over the money, so the cashier's tag stays at 1 even with a balance of
// 0.
TEST_F(Upgrades, ATagFadesWhileTheMoneyFallsShortOfItsPrice) {
  Open();
  const auto fade = [&](std::string_view label) {
    return app->Get<UpgradeCard>(fmt::format("{}Card", label))
        .GetTransform()
        .Find("Tag")
        ->GetComponent<CanvasGroup>()
        ->GetAlpha();
  };
  Pay(0);
  EXPECT_EQ(fade("CharacterCapacityText"), 0.5f);
  // The price itself is enough; the tag follows the money both ways.
  Pay(10);
  EXPECT_EQ(fade("CharacterCapacityText"), 1);
  Pay(9);
  EXPECT_EQ(fade("CharacterCapacityText"), 0.5f);

  // Sold out, a tag shows in full whatever the money.
  Pay(1000);
  Panel().OnCashierSpawn();
  Pay(0);
  EXPECT_TRUE(app->Get<UpgradeCard>("CashierTxtCard").IsSoldOut());
  EXPECT_EQ(fade("CashierTxt"), 1);
}

// Writes the state that earlier purchases would have left and loads the scene again. The panel
// then has to request two workers and create one cashier from the saved values, without a press or
// a charge.
TEST_F(Upgrades, HiredStaffComeBackBeforeTheFirstLabels) {
  Open();
  Workers().WorkerIndex.Set(2);
  Configuration<SpawnerConfig>(ConfigPaths::Cashier).OnCashier.Set(true);
  Scenes::Current().Load("Shop");
  app->Step(2);
  EXPECT_EQ(hires, 2);
  EXPECT_EQ(FindAll<CashierHandler>().size(), 1u);
  EXPECT_EQ(Text("GetWorkerTxt"), "MAX");
}

// The income rate is already the largest float, so any growth has to stop there instead of
// becoming infinite. The price has to be taken in integers: near 2^31 floats are 128 apart, so the
// exact difference of 5 would be lost.
TEST_F(Upgrades, IncomeCompoundsWithoutOverflowing) {
  Open();
  Purse().IncomeRate.Set(std::numeric_limits<float>::max());
  Pay(std::numeric_limits<int>::max());
  Panel().OnCustomerIncreaseIncome();
  EXPECT_EQ(Purse().IncomeRate.Get(), std::numeric_limits<float>::max());
  EXPECT_EQ(Purse().TotalMoney.Get(), std::numeric_limits<int>::max() - 5);
}

// The panel is closed by a scale of 0, not by being inactive. The checks at 1.8 s and 2.4 s
// enclose the two seconds and leave time for it to reach full size; stepping out closes it within
// 0.2 s.
TEST(UpgradeStation, OpensThePanelAfterTwoSecondsOfStandingInIt) {
  TestApp app(StoreSetup(R"({"objects": [
    {"name": "Station", "components": {"BoxCollider": {"size": 2, "isTrigger": true},
      "UpgradeInteraction": {"UpgradeUI": "Panel", "ps": "Sparkle"}},
     "children": [{"name": "Sparkle", "components": {"ParticleSystem": {"playsOnEnable": false}}}]},
    {"name": "Panel"},
    {"name": "MainCharacter", "tag": "Player", "position": [10, 0, 0],
     "components": {"BoxCollider": {"size": 1}}}]})"));
  const auto scale = [&] { return app.Get("Panel").GetTransform().GetLocalScale().x; };
  app.RunFor(0.2);
  EXPECT_EQ(scale(), 0);

  app.Get("MainCharacter").GetTransform().SetPosition({});
  app.RunFor(1.8);
  EXPECT_EQ(scale(), 0);
  app.RunFor(0.6);
  EXPECT_FLOAT_EQ(scale(), 1);

  app.Get("MainCharacter").GetTransform().SetPosition({10, 0, 0});
  app.RunFor(0.2);
  EXPECT_EQ(scale(), 0);
}

}  // namespace
}  // namespace Testing
