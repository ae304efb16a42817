// A wooden hut catches fire, and you have the hose.
//
// The fire itself takes no code: in content/Scenes/Hut.scene.json a `KovFireCreator` sits on the
// hut, with a start-position setter below it. The two components here aim the extinguisher and
// report how things stand.

#include "fire/FireModule.h"
#include "fire/creator/KovFireCreator.h"
#include "fire/tools/KovFireExtinguish.h"
#include "runtime/canvas/Label.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/host/RunGame.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/Transform.h"

namespace FireExample {

using namespace Kovenza::Engine::Systems::FireSystem;
using namespace Runtime;

/// Sprays at whatever is under the pointer while it is held.
class Hose : public Component {
 public:
  static void Describe(TypeBuilder<Hose>& type) {
    type.Field("_extinguisher", &Hose::_extinguisher)
        .Field("_jet", &Hose::_jet)
        .Field("_splash", &Hose::_splash);
  }

 protected:
  void OnFrame() override {
    const std::optional<RaycastHit> target = FindTarget();
    _extinguisher->SetEnabled(target.has_value());
    if (!target) {
      _jet->Stop();
      _splash->Stop();
      return;
    }
    GetTransform().LookAt(target->point);
    _jet->lifeSeconds =
        glm::distance(_jet->GetTransform().GetPosition(), target->point) / _jet->speed;
    _jet->Play();
    _splash->GetTransform().SetPosition(target->point);
    _splash->Play();
  }

 private:
  static constexpr float Reach = 40;

  static std::optional<RaycastHit> FindTarget() {
    // Clicks with Control belong to the `KovFireCreatorTester`.
    if (!Input::IsHeld(MouseButton::Left) || Input::IsHeld(Key::LeftControl)) return std::nullopt;
    return Physics::Raycast(Camera::GetMain()->ScreenPointToRay(Input::GetPointerPosition()),
                            Reach);
  }

  Ref<Extinguish::KovRaycastFireExtinguish> _extinguisher;
  Ref<ParticleSystem> _jet;
  Ref<ParticleSystem> _splash;
};

/// Says whether the hut is burning, and how much of it is lost.
class FireReport : public Component {
 public:
  static void Describe(TypeBuilder<FireReport>& type) {
    type.Field("_fire", &FireReport::_fire)
        .Field("_headline", &FireReport::_headline)
        .Field("_details", &FireReport::_details);
  }

 protected:
  void OnFrame() override {
    const auto& grid = _fire->GetGrid();
    if (!grid || !grid->isFireStarted) return;

    int burningCells = 0;
    float fuel = 0;
    for (const int cell : grid->flammableIndexes) {
      burningCells += grid->hitPoint[cell] <= 0;
      fuel += grid->lifeTime[cell];
    }
    _headline->text = _fire->IsFireExtinguished() ? "The fire is out" : "The hut is on fire!";
    _details->text = fmt::format("{} cells burning, {:.0f}% of the wood left", burningCells,
                                 fuel / static_cast<float>(grid->flammableIndexes.size()));
  }

 private:
  Ref<KovFireCreator> _fire;
  Ref<Label> _headline;
  Ref<Label> _details;
};

void Register(TypeRegistry& registry) {
  Kovenza::RegisterFire(registry);
  registry.AddModule("FireExample")->Add<Hose, FireReport>();
}

}  // namespace FireExample

int main(int argc, char** argv) {
  return Runtime::RunGame(argc, argv, {"example-fire", &FireExample::Register});
}
