/*
 * Follows quests from their conditions through their goals to completion, across scene reloads and
 * full restarts. Opening gates and adding to goals makes the quests publish events, which the
 * fixture collects by name so that tests can compare their exact order. Quests, goals and
 * conditions are assets, so they keep their state when a scene is reloaded, while a restart brings
 * them back from their saved form. After a restart the fixture has to subscribe again and the
 * gates have to be opened again.
 */
#include "foundation/events/KovMessageBus.h"
#include "foundation/json/KovEngineTypeContractResolver.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/quest/KovQuestManager.h"
#include "runtime/content/Resources.h"
#include "runtime/content/Scenes.h"
#include "runtime/reflection/Json.h"
#include "support/TestApp.h"

namespace {

using namespace Kovenza::Engine::Quest;
using namespace Runtime;
using Events::KovQuestEvents;
using Events::KovQuestGoalEvents;
using Kovenza::Reactive::Engine::KovMessageBus;
using Model::KovQuest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Gate : Condition::Model::KovCondition {
  static void Describe(TypeBuilder<Gate>& type) { type.Field("isOpen", &Gate::isOpen); }

  bool Check() override { return isOpen; }
  bool KnowsItsQuest() const { return static_cast<bool>(Quest); }
  // The flag is set before the notice goes out, so a listener that checks the condition at once
  // finds it met.
  void Open() {
    isOpen = true;
    InvokeOnMet();
  }

  bool isOpen = false;
};

// Evaluates after the change, so that completion is judged by the new amount.
struct Collect : Goal::KovGoal {
  void Add(int amount) {
    CurrentAmount().Set(CurrentAmount().Get() + amount);
    Evaluate();
  }
};

/// A quest behind an open gate and two shut ones, to collect 2 apples and then 4 pears.
class Quests : public testing::Test {
 protected:
  Quests() { Listen(); }

  // The asset files name Gate and Collect as types, so both must be registered before the assets
  // are read.
  static void Register(TypeRegistry& registry) {
    Kovenza::RegisterGameplay(registry);
    registry.AddModule("Test")->Add<Gate, Collect>();
  }

  template <class T>
  static T& Get(const std::string& name) {
    // Relies on repeated loads returning the same object: tests change an asset through one call
    // and read it through another.
    return *Resources::Load<T>("Data/Configuration/" + name);
  }
  static KovQuest& Harvest() { return Get<KovQuest>("Harvest"); }
  static Gate& GateAt(int index) { return *Harvest().Conditions().at(index).As<Gate>(); }
  // Gate 0 is open in the asset. Gate 1 goes first, because gate 2 is handed its quest once gate 1
  // is met.
  static void OpenGates() {
    GateAt(1).Open();
    GateAt(2).Open();
  }
  static auto ActiveQuests() { return KovQuestManager::GetInstance()->GetActiveQuests(); }

  template <class Event>
  void Hear(const char* name) {
    KovMessageBus::OnEvent<Event>().Subscribe([this, name] { _heard.emplace_back(name); });
  }
  void Listen() {
    Hear<KovQuestEvents::OnStarted>("started");
    Hear<KovQuestEvents::OnCompleted>("completed");
    Hear<KovQuestGoalEvents::OnStarted>("goal started");
    Hear<KovQuestGoalEvents::OnCompleted>("goal completed");
    Hear<KovQuestGoalEvents::OnSkip>("goal skipped");
  }
  // Empties the list as it returns it, so a check covers just the events since the previous one.
  std::vector<std::string> TakeEvents() { return std::exchange(_heard, {}); }

  void ReloadScene() {
    Scenes::Current().Load(0);
    app.Step();
  }

  // Declared before app, so it outlives the app and its subscriptions.
  std::vector<std::string> _heard;
  Testing::TestApp app{
      {.registerTypes = Register,
       .files = {{"Farm.scene.json", R"({"objects": [{"components": {
            "KovCustomAssetConfigSaveService": {}}}, {"components": {"KovQuestManager": {}}}]})"},
                 {"Data/Configuration/Harvest.asset.json", R"({"type": "KovQuest", "id": 1,
            "Info": {"icon": {"type": "Sprite"}, "description": "Bring in the fruit"},
            "Reward": {"Currency": 50},
            "Conditions": [{"type": "Gate", "isOpen": true}, {"type": "Gate"}, {"type": "Gate"}],
            "Goals": ["@Data/Configuration/Apples", "@Data/Configuration/Pears"]})"},
                 {"Data/Configuration/Idle.asset.json", R"({"type": "KovQuest", "id": 2})"},
                 {"Data/Configuration/Apples.asset.json",
                  R"({"type": "Collect", "id": 3, "RequiredAmount": 2})"},
                 {"Data/Configuration/Pears.asset.json",
                  R"({"type": "Collect", "id": 4, "RequiredAmount": 4})"}}}};
};

TEST_F(Quests, WaitForConditionsThenWorkThroughGoalsInOrderOnceAfterASceneReload) {
  // Reloading while the quest still waits sets up its conditions a second time. The events below
  // must come once all the same.
  ReloadScene();
  EXPECT_FALSE(GateAt(2).KnowsItsQuest());
  // Conditions are taken up one after another, so gate 2 learns of its quest here and not earlier.
  GateAt(1).Open();
  EXPECT_TRUE(GateAt(2).KnowsItsQuest());
  EXPECT_FALSE(Harvest().Check());
  EXPECT_THAT(TakeEvents(), IsEmpty());
  GateAt(2).Open();
  EXPECT_THAT(TakeEvents(), ElementsAre("goal started", "started"));

  ReloadScene();
  // An active quest announces itself again in the new scene, its current goal first.
  EXPECT_THAT(TakeEvents(), ElementsAre("goal started", "started"));
  EXPECT_THAT(ActiveQuests(), ElementsAre(Ref(&Harvest())));
  int updates = 0;
  Harvest().OnUpdate().Subscribe([&] { ++updates; });
  Get<Collect>("Apples").Add(1);
  EXPECT_EQ(updates, 1);
  // The percentage is the mean over the goals and not over the fruit: 1 of 2 apples is 0.5, no
  // pears is 0, and half of the sum is 0.25.
  EXPECT_FLOAT_EQ(Harvest().EvaluatePercent(), 0.25f);
  Get<Collect>("Apples").Add(1);
  // The pears start before the end of the apples is announced.
  EXPECT_THAT(TakeEvents(), ElementsAre("goal started", "goal completed"));

  Get<Collect>("Pears").CurrentAmount().Set(4);
  Harvest().Evaluate();
  Get<Collect>("Pears").Skip();
  // The quest's completion is heard ahead of that of its last goal. Skipping a goal that is
  // already done must not complete anything twice.
  EXPECT_THAT(TakeEvents(), ElementsAre("completed", "goal completed", "goal skipped"));
  EXPECT_THAT(ActiveQuests(), IsEmpty());
  EXPECT_FALSE(Harvest().IsActive().Get());

  ReloadScene();
  EXPECT_THAT(TakeEvents(), ElementsAre("completed"));
}

TEST_F(Quests, ResumeAfterARestartWithTheirProgressRewardAndIcon) {
  OpenGates();
  Get<Collect>("Apples").Add(2);
  Get<Collect>("Pears").Add(3);
  Harvest().Reward().Get()->Currency.Set(75);
  Harvest().IsGivenReward().Set(true);

  app.Restart();
  Listen();
  TakeEvents();
  // The saved form holds no icon, so loading it must leave the icon of the asset in place.
  EXPECT_TRUE(Harvest().Info().Get().Icon);
  EXPECT_EQ(Harvest().Reward().Get()->Currency.Get(), 75);
  OpenGates();
  // The saved 3 pears and this one make the required 4. The apples were already complete, so the
  // pears are the one goal that starts.
  Get<Collect>("Pears").Add(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("goal started", "started", "completed", "goal completed"));
}

TEST_F(Quests, SaveARewardThatIsHandedAnotherAtOnce) {
  const auto reward = std::make_shared<Model::KovQuestReward>();
  reward->Currency.Set(80);
  Harvest().Reward().Set(reward);

  // No frame runs between the change and the restart, so the new reward must have been saved as it
  // was set.
  app.Restart();
  EXPECT_EQ(Harvest().Reward().Get()->Currency.Get(), 80);
}

TEST_F(Quests, KeepTheKeysOfTheirSavedForm) {
  // These keys are what existing saves are read by, so renaming or reordering them fails here on
  // purpose.
  const std::string json =
      Json::Write(Harvest(), Kovenza::Json::Engine::Serialization::KovEngineTypeContractResolver());
  EXPECT_THAT(
      json,
      testing::StartsWith(
          R"({"<Info>k__BackingField":{"Value":{"description":"Bring in the fruit","isHide":false})"));
  EXPECT_THAT(json, HasSubstr(R"("<Reward>k__BackingField":{"Value":{)"
                              R"("IsCollected":{"Value":false,"HasValue":true},)"
                              R"("Currency":{"Value":50,"HasValue":true},)"
                              R"("<IsCollected>k__BackingField":{"Value":false,"HasValue":true},)"
                              R"("<Currency>k__BackingField":{"Value":50,"HasValue":true}})"));
  // Goals are assets with progress of their own and stay out of the quest's saved form.
  EXPECT_THAT(json, testing::Not(HasSubstr("Goals")));
}

TEST(QuestManager, StartsTheOtherQuestsWhenOneHasAMissingCondition) {
  Testing::TestApp app{
      {.registerTypes =
           [](TypeRegistry& registry) {
             Kovenza::RegisterGameplay(registry);
             registry.AddModule("Test")->Add<Gate, Collect>();
           },
       .files = {{"Farm.scene.json", R"({"objects": [{"components": {"KovQuestManager": {}}}]})"},
                 {"Data/Configuration/Broken.asset.json",
                  R"({"type": "KovQuest", "id": 1, "Conditions": [null], "Goals": []})"},
                 {"Data/Configuration/Sowing.asset.json", R"({"type": "KovQuest", "id": 2,
            "Conditions": [{"type": "Gate", "isOpen": true}],
            "Goals": ["@Data/Configuration/Seeds"]})"},
                 {"Data/Configuration/Seeds.asset.json",
                  R"({"type": "Collect", "id": 3, "RequiredAmount": 2})"}}}};
  // The null condition costs its own quest one error and must not stop the loop over the others.
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Broken")));
  EXPECT_TRUE(Resources::Load<KovQuest>("Data/Configuration/Sowing")->IsActive().Get());
}

TEST_F(Quests, WithoutConditionsAreListedOnRequestButNeverStart) {
  KovQuest& idle = Get<KovQuest>("Idle");
  const auto manager = KovQuestManager::GetInstance();
  manager->StartQuest(nullptr, 0);
  // The second argument is a delay in seconds: nothing is listed after 0.9 s, but the quest is
  // there after 1.1 s.
  manager->StartQuest(idle, 1);
  app.RunFor(0.9);
  EXPECT_THAT(ActiveQuests(), IsEmpty());
  app.RunFor(0.2);
  EXPECT_THAT(ActiveQuests(), ElementsAre(Ref(&idle)));
  // Asking again must not list the quest twice.
  manager->StartQuest(idle, 0);
  EXPECT_THAT(ActiveQuests(), ElementsAre(Ref(&idle)));
  EXPECT_FALSE(idle.IsActive().Get());
  // With no goals, or no required amount, there is nothing to divide by, and the result is 1.
  EXPECT_EQ(idle.EvaluatePercent(), 1);
  EXPECT_EQ(CreateAsset<Collect>()->EvaluatePercent(), 1);

  // An empty quest is reported as an error in the log and does not throw.
  GateAt(2).Construct({});
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Gate not constructed. Can't find Quest!")));
}

}  // namespace
