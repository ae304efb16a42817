/*
 * Plays the shop by touch and judges its progress from the scene and the configurations.
 * `PlayToTheEnd` alternates a round of work with the unlocks and purchases that the money allows,
 * and these are built from walks and waits. Both advance through `Step`, which counts game time by
 * frames and notes the first money and the first open area. One finger stays down while the bot
 * walks, and `LetGo` has to lift it before the bot stands still or taps a button.
 */
#include "support/shop/ShopBot.h"

#include <fmt/ranges.h>

#include <charconv>

#include "app/AppModule.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/stations/PickableSourceSpawner.h"
#include "game/kit/stations/Unlocker.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "game/store/upgrades/UpgradeInteraction.h"
#include "runtime/canvas/Label.h"
#include "runtime/content/Resources.h"
#include "runtime/input/InputSystem.h"
#include "runtime/navigation/NavMesh.h"
#include "runtime/scene/Find.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;
using Stackyard::InventoryManager;
using Stackyard::Unlocker;
using Stackyard::Pickables::PickableCollectorStockpiler;
using Stackyard::Pickables::PickableSourceSpawner;

/// Where a touch starts: below the money and above the bottom edge, clear of every button.
constexpr Vec2 TouchPoint{270, 300};
/// Pixels from the touch, within the joystick's range.
constexpr float SteerPixels = 50;
/// How near a marked spot counts as standing on it.
constexpr float StationReach = 0.4f;

template <class Config>
Config& Load(std::string_view path) {
  return *Resources::Load<Config>(path);
}

PresentationConfig& GetPurse() { return Load<PresentationConfig>(ConfigPaths::Presentation); }

std::vector<Ref<Unlocker>> FindZones() { return FindAll<Unlocker>(Inactive::Include); }

SceneObject& GetPlayer() { return *FindObject("MainCharacter"); }

InventoryManager& GetPlayerStack() { return *GetPlayer().GetComponent<InventoryManager>(); }

/// Where a station marks the place to stand for it.
Vec3 GetSpot(const Component& station) {
  const Ref<Transform> spot = station.GetTransform().Find("Spot");
  return spot ? spot->GetPosition() : station.GetTransform().GetPosition();
}

/// Stations that turn what they are given into money: the counter first, then the order desks.
std::vector<Ref<PickableCollectorStockpiler>> FindTills() {
  auto tills = FindAll<PickableCollectorStockpiler>();
  std::erase_if(tills, [](const auto& station) { return !station->IsRoomItem(); });
  // Callers rely on this order: the front is taken for the counter and the second for an order
  // desk. The stable form keeps the desks in the order they were found.
  std::ranges::stable_partition(
      tills, [](const auto& station) { return station->GetSceneObject().HasTag("Cashier"); });
  return tills;
}

Ref<PickableCollectorStockpiler> FindCounter() {
  const auto tills = FindTills();
  return tills.empty() ? Ref<PickableCollectorStockpiler>() : tills.front();
}

}  // namespace

void PrintTo(const ShopProgress& progress, std::ostream* out) {
  *out << fmt::format("money {}, areas {}, upgrades {}, workers {}, cashier {}, tutorial {}",
                      progress.money, progress.areas, progress.upgrades, progress.workers,
                      progress.hasCashier, progress.tutorialStep);
}

TestSetup ShopSetup(std::uint64_t seed) {
  return {.registerTypes = &Kovenza::Casaloft::RegisterApp,
          .installedContent = "casaloft",
          .seed = seed};
}

ShopProgress ReadProgress() {
  ShopProgress progress;
  progress.money = GetPurse().TotalMoney.Get();
  for (const auto& zone : FindZones()) progress.areas.push_back(zone->UnlockConfig->isUnlock.Get());
  const auto& player = Load<CharacterConfig>(ConfigPaths::Character);
  const auto& workers = Load<WorkerConfig>(ConfigPaths::Worker);
  const auto& customers = Load<CustomerConfig>(ConfigPaths::Customer);
  const auto& cashier = Load<SpawnerConfig>(ConfigPaths::Cashier);
  // Compared by position, so the order matters. Speeds and the income rate are stored as whole
  // hundredths, 1.5 as 150, which keeps the comparison in integers.
  progress.upgrades = {player.EntityStackCapacity.Get(),
                       static_cast<int>(player.Speed.Get() * 100),
                       player.SpawnCapacity.Get(),
                       workers.EntityStackCapacity.Get(),
                       static_cast<int>(workers.Speed.Get() * 100),
                       customers.EntityStackCapacity.Get(),
                       static_cast<int>(customers.Speed.Get() * 100),
                       customers.IncreaseIncomeIndex.Get(),
                       static_cast<int>(GetPurse().IncomeRate.Get() * 100)};
  progress.workers = workers.WorkerIndex.Get();
  progress.hasCashier = cashier.OnCashier.Get();
  progress.tutorialStep =
      Load<TutorialConfig>("Data/Configuration/Tutorial/TutorialConfig").TutorialIndex.Get();
  return progress;
}

void WaitForLevel(TestApp& app) {
  if (!app.RunUntil([] { return static_cast<bool>(FindObject("MainCharacter")); }, 5)) {
    throw Error("The shop did not load");
  }
}

void StaffTheShop(TestApp& app, bool isOpen) {
  WaitForLevel(app);
  if (isOpen) {
    for (const auto& zone : FindZones()) {
      // An open area must owe nothing, so its remaining price is cleared along with its lock.
      zone->UnlockConfig->RequiredResource.Set(0);
      zone->UnlockConfig->isUnlock.Set(true);
    }
  }
  Load<WorkerConfig>(ConfigPaths::Worker).WorkerIndex.Set(2);
  Load<SpawnerConfig>(ConfigPaths::Cashier).OnCashier.Set(true);
  // The running level was built before these values were set. Restarting brings up a new one that
  // starts from them.
  app.Restart();
  WaitForLevel(app);
}

ShopBot::ShopBot(TestApp& app) : _app(app) {
  // The zones come with the level, so looking for them earlier could find none.
  WaitForLevel(app);
  _zones = FindZones();
}

void ShopBot::Step() {
  _app.Step();
  _seconds += FrameSeconds;
  // A negative time means not yet, so only the first occasion is recorded. With money or an open
  // area there from the start, that is the bot's first step.
  if (firstMoneyAt < 0 && GetPurse().TotalMoney.Get() > 0) firstMoneyAt = _seconds;
  if (firstUnlockAt < 0) {
    for (const auto& zone : _zones) {
      if (zone && zone->UnlockConfig->isUnlock.Get()) firstUnlockAt = _seconds;
    }
  }
}

void ShopBot::Steer(Vec3 heading) {
  // The scaling makes even a small heading longer than the joystick's range, and clamping then
  // gives a full push: a length of 0.01 becomes 100 pixels and is cut to 50. World x and z map to
  // screen x and y. A zero heading leaves the finger at `TouchPoint`.
  const Vec2 touch = TouchPoint + ClampLength(Vec2(heading.x, heading.z) * 1e4f, SteerPixels);
  if (!_isHolding) {
    // The finger goes down at the centre in a frame of its own, before any move, so that the push
    // is measured from there.
    InputSystem::Current().Push(FingerEvent{0, FingerAction::Down, TouchPoint});
    Step();
    _isHolding = true;
  }
  // An unchanged direction needs no new event, as the finger is still held there.
  if (touch != _touch) InputSystem::Current().Push(FingerEvent{0, FingerAction::Move, touch});
  _touch = touch;
  Step();
}

void ShopBot::LetGo() {
  if (!_isHolding) return;
  InputSystem::Current().Push(FingerEvent{0, FingerAction::Up, _touch});
  _isHolding = false;
  // Cleared so that the next `Steer` differs from it and sends its move.
  _touch = {};
  Step();
}

// Finds the way anew on each pass and steers to the next corner until the player is within reach.
// Both endings lift the finger. Time passes only in `Step`, so each pass that goes on has to steer
// at least once, or the loop would not end.
bool ShopBot::WalkTo(Vec3 target, float within, double maxSeconds) {
  target = Flattened(target);
  Vec3 lastPosition = Flattened(GetPlayer().GetTransform().GetPosition());
  double stuckSince = _seconds;
  for (const double end = _seconds + maxSeconds; _seconds < end;) {
    const Vec3 position = Flattened(GetPlayer().GetTransform().GetPosition());
    if (glm::distance(position, target) <= within) {
      LetGo();
      return true;
    }
    // The way's first corner is where the player stands.
    const NavMeshPath path = NavMesh::CalculatePath(position, target);
    Vec3 next = target;
    // Takes the first corner more than 0.2 away, since steering at one underfoot would give hardly
    // any direction. Without such a corner the target itself is next.
    for (const Vec3 corner : path.corners) {
      if (glm::distance(Flattened(corner), position) > 0.2f) {
        next = Flattened(corner);
        break;
      }
    }
    // Progress is measured from the last mark, not from the last frame, so trembling against
    // furniture does not count as moving.
    if (glm::distance(position, lastPosition) > 0.3f) {
      lastPosition = position;
      stuckSince = _seconds;
    }
    Vec3 heading = next - position;
    // After a second without progress, walks at right angles to the way for 20 frames, a third of
    // a second. A heading of (1, 0, 0) turns to (0, 0, 1) the first time and to (0, 0, -1) the
    // next. The count is kept between walks, so the sides go on alternating and a blocked side is
    // not tried forever.
    if (_seconds - stuckSince > 1) {
      // Against a corner: sidestep for a moment.
      const float side = (++_nudges % 2) ? 1.f : -1.f;
      heading = Vec3(-heading.z, 0, heading.x) * side;
      for (int frame = 0; frame < 20; ++frame) Steer(heading);
      // Gives the walk a full second to get going before the next sidestep.
      stuckSince = _seconds;
      continue;
    }
    if (IsNearlyZero(heading)) heading = target - position;
    Steer(heading);
  }
  LetGo();
  return false;
}

void ShopBot::Wait(const std::function<bool()>& condition, double maxSeconds) {
  // A held finger would keep the player walking. Lifting it costs a frame, even if the condition
  // already holds.
  LetGo();
  for (const double end = _seconds + maxSeconds; _seconds < end && !condition();) Step();
}

void ShopBot::WorkOneRound() {
  InventoryManager& stack = GetPlayerStack();
  // Boxes left over from an earlier round are delivered first, without another trip to the
  // spawner.
  if (stack.isWorkerUnLoaded()) {
    const auto spawners = FindAll<PickableSourceSpawner>();
    if (spawners.empty()) return;
    WalkTo(GetSpot(*spawners.front()), StationReach);
    // After 12 seconds the round goes on with whatever has been picked up.
    Wait([&] { return stack.isWorkerLoaded(); }, 12);
  }
  // The emptiest shelf with room, else an order desk.
  auto shelves = Stackyard::Employees::FindCandidateShelves();
  std::ranges::sort(shelves, {}, [](const auto& shelf) { return shelf->GetReadyCount(); });
  Ref<PickableCollectorStockpiler> drop =
      shelves.empty() ? Ref<PickableCollectorStockpiler>() : shelves.front();
  // Needs two tills, because the first is taken for the counter, where boxes are not brought.
  if (const auto tills = FindTills(); !drop && tills.size() > 1) drop = tills[1];
  if (drop && !stack.isWorkerUnLoaded()) {
    WalkTo(GetSpot(*drop), StationReach);
    Wait([&] { return stack.isWorkerUnLoaded(); }, 6);
  }
  if (!ReadProgress().hasCashier) {
    if (const auto counter = FindCounter()) {
      WalkTo(GetSpot(*counter), StationReach);
      // A condition that never holds makes this a plain stay of 3 seconds, to serve customers
      // while no cashier does.
      Wait([] { return false; }, 3);
    }
  }
  CollectMoney();
}

void ShopBot::CollectMoney() {
  for (const auto& till : FindTills()) {
    if (till->GetReadyCount() == 0) continue;
    // The bills lie in rows, half a unit apart, from this corner on.
    const Vec3 corner = till->GetTransform().Find("Takings")->GetPosition();
    // The middle first, then the four corners of a unit square, turned with the till so that they
    // stay on its tray. The walk ends as soon as nothing is left.
    for (const Vec3 offset :
         {Vec3(0.5f, 0, 0.5f), Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 1), Vec3(0, 0, 1)}) {
      WalkTo(corner + till->GetTransform().GetRotation() * offset, 0.3f, 8);
      if (till->GetReadyCount() == 0) break;
    }
    // Bills still on their way to the player get up to a second to be counted off.
    Wait([&] { return till->GetReadyCount() == 0; }, 1);
  }
}

bool ShopBot::TryUnlock() {
  const int money = GetPurse().TotalMoney.Get();
  auto zones = FindZones();
  // Cheapest first: with 50 in hand and closed zones at 80 and 30, the bot goes to the one at 30.
  std::ranges::sort(zones, {}, [](const Ref<Unlocker>& zone) {
    return zone->UnlockConfig->RequiredResource.Get();
  });
  for (const auto& zone : zones) {
    const UnlockConfig& config = *zone->UnlockConfig;
    if (config.isUnlock.Get() || config.RequiredResource.Get() > money) continue;
    // A zone that cannot be reached ends the attempt, so the caller's loop turns to buying instead
    // of walking here again at once.
    if (!WalkTo(zone->GetTransform().GetPosition(), 0.4f)) return false;
    // Standing in the zone pays for it, so this ends when the area opens, the money runs out or a
    // minute has passed. True therefore means that the bot stood there, not that the area is open.
    Wait([&] { return config.isUnlock.Get() || GetPurse().TotalMoney.Get() == 0; }, 60);
    return true;
  }
  return false;
}

int ShopBot::GetPrice(const std::string& button) const {
  const std::string& text = _app.Get(button)
                                .GetTransform()
                                .Find("Tag/Price")
                                ->GetSceneObject()
                                .GetComponent<Label>()
                                ->text;
  int price = 0;
  // Reads only the leading digits: "120" gives 120, and a label that starts with a word gives -1,
  // which `TryBuy` takes as not for sale.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  return error == std::errc() ? price : -1;
}

bool ShopBot::TryBuy(Wishes& wishes) {
  const int money = GetPurse().TotalMoney.Get();
  // Preference goes before price: the first wish that can be paid is taken, even if a later one is
  // cheaper, and one that is too dear is passed over.
  const auto wish = std::ranges::find_if(wishes, [&](const std::string& button) {
    const int price = GetPrice(button);
    return price >= 0 && price <= money;
  });
  if (wish == wishes.end()) return false;
  const auto stations = FindAll<UpgradeInteraction>();
  if (stations.empty()) return false;
  Transform& panel = _app.Get("UpgradePanel").GetTransform();
  WalkTo(GetSpot(*stations.front()), 0.3f);
  // Waits for the panel to grow to full size, so that the button is in its final place when its
  // centre is worked out.
  Wait([&] { return panel.GetLocalScale().x > 0.99f; }, 5);
  // Read again here, because money may have come in or gone out on the way.
  const int before = GetPurse().TotalMoney.Get();
  Tap(_app, *wish);
  // `Tap` steps the application itself, one frame each for press and release, so the bot's clock
  // has to be moved on by hand.
  _seconds += 2 * FrameSeconds;
  // Less money is the sign that the purchase went through. Otherwise the wish stays for another
  // try. Only this one entry goes, so a button listed twice is bought twice.
  if (GetPurse().TotalMoney.Get() < before) wishes.erase(wish);
  // Out of the station, which closes the panel.
  WalkTo(stations.front()->GetTransform().GetPosition() + Vec3(1.6f, 0, 1.6f), 0.4f, 5);
  return true;
}

bool ShopBot::IsDone() const {
  const ShopProgress progress = ReadProgress();
  // Two workers are what `PlayToTheEnd` wishes for and `StaffTheShop` sets, so the three numbers
  // have to change together.
  return std::ranges::all_of(progress.areas, [](bool isOpen) { return isOpen; }) &&
         progress.workers == 2 && progress.hasCashier;
}

bool ShopBot::PlayToTheEnd(double maxSeconds, const std::function<void(double)>& onRound) {
  // Each purchase removes one entry, hence a worker twice. The capacity comes last, as `IsDone`
  // does not ask for it.
  Wishes wishes = {"HireWorker", "HireCashier", "HireWorker", "PlayerCapacity"};
  while (_seconds < maxSeconds && !IsDone()) {
    WorkOneRound();
    // Areas come before purchases, since `TryBuy` runs only when no unlock was attempted. The time
    // limit is tested between rounds alone, so play can run somewhat past `maxSeconds`.
    while (TryUnlock() || TryBuy(wishes)) {
    }
    if (onRound) onRound(_seconds);
  }
  // Asked again, because the last round may have finished the game just as the time ran out.
  return IsDone();
}

}  // namespace Testing
