#include "game/kit/stations/PickableCollectorBase.h"
#include "game/kit/stations/Unlocker.h"
#include "game/store/upgrades/UpgradeInteraction.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "support/shop/ShopBot.h"

namespace Testing {
namespace {

using namespace Runtime;

/// Whether the player has stood in its object's trigger since it was last asked.
class Visit : public Component {
 public:
  bool Take() { return std::exchange(_isVisited, false); }

 protected:
  void OnTriggerStay(Collider& other) override {
    _isVisited = _isVisited || other.GetSceneObject().GetName() == "MainCharacter";
  }

 private:
  bool _isVisited = false;
};

struct Mark {
  std::string station;
  Vec3 center;
  float radius = 0;  ///< Of what is drawn on the floor.
  Ref<Visit> visit;
};

/// Every mark of the shop, its rooms open, with the trigger that serves a player standing on it.
std::vector<Mark> FindMarks(TestApp& app) {
  for (const char* room : {"Lighting", "Bedroom", "Garden"}) app.Get(room).SetActive(true);
  app.Step();
  std::vector<Mark> marks;
  const auto add = [&](const Component& station, Vec3 center, float radius) {
    SceneObject& object = station.GetSceneObject();
    marks.push_back({object.GetName(), center, radius, object.AddComponent<Visit>()});
  };
  constexpr float SpotRadius = 0.65f;
  for (const auto& station : FindAll<Stackyard::Pickables::PickableCollectorBase>()) {
    add(*station, station->GetTransform().Find("Spot")->GetPosition(), SpotRadius);
  }
  for (const auto& station : FindAll<Kovenza::Casaloft::Engine::UpgradeInteraction>()) {
    add(*station, station->GetTransform().Find("Spot")->GetPosition(), SpotRadius);
  }
  // A pad is seen at half its size.
  constexpr float PadRadius = 0.9f;
  for (const auto& zone : FindAll<Stackyard::Unlocker>()) {
    add(*zone, zone->GetTransform().GetParent()->GetPosition(), PadRadius);
  }
  return marks;
}

/// Where nothing else stands in the player's way.
bool IsOpenFloor(Vec3 position) {
  std::array<Ref<Collider>, 8> found;
  const int count =
      Physics::OverlapSphere(position + Vec3(0, 0.5f, 0), 0.3f, found, LayerMask::Of(0));
  return std::ranges::none_of(std::span(found).first(count),
                              [](const Ref<Collider>& collider) { return !collider->IsTrigger(); });
}

// The camera looks along +z from above at a slant, so it draws a character whose feet stand short
// of a mark on the near side over the mark.
TEST(ShopMarks, ServeWhoeverIsDrawnOnThemAndNobodyInFrontOfThem) {
  TestApp app(ShopSetup());
  ShopBot bot(app);
  std::vector<Mark> marks = FindMarks(app);
  ASSERT_EQ(marks.size(), 15u);
  Transform& player = app.Get("MainCharacter").GetTransform();
  const struct {
    const char* where;
    Vec3 direction;
    float beyondRim;  ///< How far the feet stand outside the mark.
    bool isServed;
  } cases[] = {{"on its near rim", {0, 0, -1}, 0, true},
               {"just short of it", {0, 0, -1}, 0.3f, true},
               {"drawn on its near half", {0, 0, -1}, 0.55f, true},
               {"on its left rim", {-1, 0, 0}, 0, true},
               {"on its right rim", {1, 0, 0}, 0, true},
               {"well short of it", {0, 0, -1}, 0.8f, false}};
  for (Mark& mark : marks) {
    for (const auto& [where, direction, beyondRim, isServed] : cases) {
      const Vec3 feet = mark.center + direction * (mark.radius + beyondRim);
      if (!IsOpenFloor(feet)) continue;
      player.SetPosition(feet);
      app.Step(4);
      mark.visit->Take();
      app.Step(4);
      EXPECT_EQ(mark.visit->Take(), isServed) << mark.station << ", " << where;
      // Away, until a pad has shrunk back from under the player.
      player.SetPosition(mark.center + Vec3(0, 0, -4));
      app.RunFor(0.5);
    }
  }
}

}  // namespace
}  // namespace Testing
