#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/TestApp.h"

namespace Kovenza::Casaloft::Engine {
class PresentationConfig;
class UnlockConfig;
}  // namespace Kovenza::Casaloft::Engine

namespace Stackyard {
class Unlocker;
}

/// A player of the shipped shop who uses only touches: the joystick to walk and the upgrade panel's
/// buttons to buy. It looks at the shop as a player would, at where things stand and what they
/// show, and walks the navigation mesh's way so as not to run into furniture.
namespace Testing {

/// What the player owns, as the saves hold it.
struct ShopProgress {
  int money = 0;
  std::vector<bool> areas;  ///< By unlock zone, in the order of the scene.
  std::vector<int> upgrades;
  int workers = 0;
  bool hasCashier = false;
  int tutorialStep = 0;

  bool operator==(const ShopProgress&) const = default;
};
void PrintTo(const ShopProgress& progress, std::ostream* out);

/// The shop's content, installed, on a test application.
TestSetup ShopSetup(std::uint64_t seed = 1);

/// Steps until the boot scene has loaded the saved level.
void WaitForLevel(TestApp& app);

/// Restarts the shop of a player who has hired everyone, and opened every area too when `isOpen`,
/// from its saves.
void StaffTheShop(TestApp& app, bool isOpen = false);

/// The game's values that a purchase changes, and who is hired, read from the configurations.
ShopProgress ReadProgress();

class ShopBot {
 public:
  /// What the bot buys, by the name of the panel's button, once each in this order of preference
  /// among those it can pay.
  using Wishes = std::vector<std::string>;

  /// Once the level is in.
  explicit ShopBot(TestApp& app);

  /// Plays the whole game until every area is open and everyone hired, or `maxSeconds` pass.
  /// Between rounds it calls `onRound` with the game time.
  bool PlayToTheEnd(double maxSeconds, const std::function<void(double)>& onRound = {});

  /// One round of the job: boxes from the spawner to a shelf, or to an order desk while the shelves
  /// are full, customers served, money collected.
  void WorkOneRound();
  /// Walks over the bills that lie on the counter's tray and on the order desks'.
  void CollectMoney();
  /// Stands in the first closed zone that the money pays for. False when there is none.
  bool TryUnlock();
  /// At the upgrade station, taps the first affordable of `wishes` and removes it. False when none
  /// is affordable.
  bool TryBuy(Wishes& wishes);

  /// Walks there; false when it could not within `maxSeconds`.
  bool WalkTo(Runtime::Vec3 target, float within = 0.35f, double maxSeconds = 30);
  /// Stands still until `condition` holds or the time passes.
  void Wait(const std::function<bool()>& condition, double maxSeconds);

  double GetTime() const { return _seconds; }
  bool IsDone() const;

  /// Game seconds at which the first money came, and the first area opened; negative before.
  double firstMoneyAt = -1;
  double firstUnlockAt = -1;

 private:
  void Step();
  void Steer(Runtime::Vec3 heading);
  void LetGo();
  int GetPrice(const std::string& button) const;

  TestApp& _app;
  /// The shop's unlock zones, found once: looking for them in every frame would slow what it times.
  std::vector<Runtime::Ref<Stackyard::Unlocker>> _zones;
  double _seconds = 0;
  bool _isHolding = false;
  Runtime::Vec2 _touch;
  unsigned _nudges = 0;
};

}  // namespace Testing
