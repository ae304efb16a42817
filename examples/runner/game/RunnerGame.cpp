#include "game/RunnerGame.h"

#include "config/prefs/KovEnumExt.h"
#include "foundation/events/KovMessageBus.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/ai/KovAITargetControllerBase.h"
#include "gameplay/camera/KovCameraManager.h"
#include "gameplay/guide/KovPointPathDrawer.h"
#include "gameplay/quest/KovCondition.h"
#include "gameplay/quest/KovGoal.h"
#include "gameplay/tutorial/KovTutorialController.h"
#include "gameplay/tutorial/KovTutorialItem.h"
#include "hypercasual/HyperCasualModule.h"
#include "hypercasual/character/KhcCharacterController.h"
#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/levels/KhcLevelLoadService.h"
#include "hypercasual/sensors/WedgeSensor.h"
#include "hypercasual/views/KhcFakeLevelIndexTextView.h"
#include "hypercasual/views/KhcLevelsView.h"
#include "runtime/animation/ClipPlayer.h"
#include "runtime/async/Wait.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/core/Time.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Transform.h"
#include "services/ServicesModule.h"
#include "services/ads/KovAdsManager.h"
#include "services/store/KovStoreViews.h"
#include "ui/UIModule.h"
#include "ui/menu/KovMenuManager.h"
#include "ui/menu/KovMenuView.h"
#include "ui/popup/KovPopupManager.h"
#include "ui/views/KovButtonViewBase.h"

namespace RunnerExample {
namespace {

using namespace Runtime;
using Kovenza::Engine::AI::KovAITargetControllerBase;
using Kovenza::Engine::Data::Extensions::KovEnumExt::GetInt;
using Kovenza::Engine::Data::Extensions::KovEnumExt::SetInt;
using Kovenza::Engine::Monetization::Ads::KovAdsManager;
using Kovenza::Engine::Popup::KovPopupBase;
using Kovenza::Engine::Popup::KovPopupManager;
using Kovenza::Engine::Presentation::View::KovButtonViewBase;
using Kovenza::Engine::Quest::Condition::Model::KovCondition;
using Kovenza::Engine::Quest::Goal::KovGoal;
using Kovenza::Engine::Rendering::KovCameraManager;
using Kovenza::Engine::Tutorial::KovTutorialController;
using Kovenza::Engine::Tutorial::KovTutorialItemHandlerBase;
using Kovenza::HyperCasual::Engine::KhcEnginePrefKeys;
using Kovenza::HyperCasual::Engine::KhcLevelInfoService;
using Kovenza::HyperCasual::Engine::Character::KhcCharacterController;
using Kovenza::HyperCasual::Engine::Level::KhcLevelEvents;
using Kovenza::HyperCasual::Engine::Level::KhcLevelLoadService;
using Kovenza::HyperCasual::Engine::Level::KhcLevelScene;
using Kovenza::Hypercasual::Engine::Sensors::WedgeSensor;
using Kovenza::HyperCasual::Engine::Views::KhcFakeLevelIndexTextView;
using Kovenza::HyperCasual::Engine::Views::KhcLevelsView;
using Kovenza::Reactive::Engine::KovMessageBus;
namespace Menu = Kovenza::Engine::Presentation::View::Menu;

const std::vector<KhcLevelScene>& GetLevels() {
  return KhcLevelLoadService::GetInstance().As<KhcLevelLoadService>()->GetLevelScenes();
}

/// The level the player is on, as its place in the list of levels, counted from 0.
int GetCurrentLevel() {
  const auto& progress = KhcLevelInfoService::GetInstance()->GetLevelInfo();
  if (!progress) return 0;
  const auto& levels = GetLevels();
  const auto found =
      std::ranges::find(levels, progress->CurrentLevelIndex, &KhcLevelScene::LevelIndex);
  return found == levels.end() ? 0 : static_cast<int>(found - levels.begin());
}

/// Keeps an actor of the level still, its animation too, while a menu such as the settings or the
/// level list is open over the level. True while it does.
bool HoldWhileMenuIsOpen(Component& actor) {
  const auto menu = Menu::KovMenuManager::GetInstance()->GetRootMenu();
  const bool isHeld = menu && !menu->IsInitial();
  if (const auto clips = actor.GetComponentInChildren<ClipPlayer>()) clips->SetEnabled(!isHeld);
  return isHeld;
}

/// Holds from the first level on, so the quest begins at once.
class FromTheStart : public KovCondition {
 public:
  bool Check() override { return true; }
};

/// Coins picked up, over every level and session.
class CoinGoal : public KovGoal {
 public:
  void Add(int amount) {
    if (IsCompleted().Get()) return;
    CurrentAmount().Set(CurrentAmount().Get() + amount);
    Evaluate();
  }
};

/// Something for the runner to pick up.
class Coin : public Component {};

/// "+1" over a coin that was picked up, for a moment.
class CoinPopup : public KovPopupBase {
 protected:
  void OnStart() override { StartRoutine(HideSoon()); }

 private:
  Task<> HideSoon() {
    co_await Seconds(ShownSeconds);
    Hide();
  }

  static constexpr double ShownSeconds = 0.7;
};

/// The player's character. It runs while the stick is pushed and turns by it, stays on the track,
/// picks up coins, and ends the level at the finish line or when a guard sees it.
class Runner : public Component {
 public:
  static void Describe(TypeBuilder<Runner>& type) {
    type.Field("_character", &Runner::_character)
        .Field("_finish", &Runner::_finish)
        .Field("_coinGoal", &Runner::_coinGoal)
        .Field("_trackHalfWidth", &Runner::_trackHalfWidth)
        .Field("_obstacleLayers", &Runner::_obstacleLayers);
  }

  bool IsRunning() const { return _isRunning; }

  /// Ends the level in failure, with a jolt of the camera.
  void Catch() {
    if (!_isRunning) return;
    Stop();
    _character->GetAnimationController()->PlayDeathForwardAnimation();
    if (const auto shake = KovCameraManager::GetInstance()->GetShake()) {
      shake->Shake(CaughtShakeAmplitude, CaughtShakeFrequency, CaughtShakeSeconds);
    }
    KovMessageBus::Publish(KhcLevelEvents::OnFail{});
  }

 protected:
  void OnStart() override {
    KovMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe(
        this, [this](const KhcLevelEvents::OnStart&) { Begin(); });
  }

  void OnFrame() override {
    if (!_isRunning || HoldWhileMenuIsOpen(*this)) return;
    Transform& transform = GetTransform();
    const Vec3 before = transform.GetPosition();
    const auto input = _character->GetInputController();
    if (input->GetHorizontalAxisValue() != 0 || input->GetVerticalAxisValue() != 0) {
      _character->GetMovementController()->Move();
    } else {
      _character->GetAnimationController()->StopMovement();
    }
    Vec3 after = transform.GetPosition();
    after.x = std::clamp(after.x, -_trackHalfWidth, _trackHalfWidth);
    after.z = std::max(after.z, TrackStart);
    transform.SetPosition(KeepClear(before, after));
  }

  void OnTriggerEnter(Collider& other) override {
    if (!_isRunning) return;
    SceneObject& thing = other.GetSceneObject();
    if (thing.GetComponent<Coin>()) {
      PickUp(thing);
    } else if (_finish && &thing == &_finish->GetSceneObject()) {
      Finish();
    }
  }

 private:
  static constexpr float TrackStart = -1;
  /// The sphere that must stay clear of obstacles: at the runner's waist, above the ground.
  static constexpr float BodyHeight = 0.7f;
  static constexpr float BodyRadius = 0.35f;
  static constexpr int MaxObstacles = 8;
  static constexpr float CaughtShakeAmplitude = 1.5f;
  static constexpr float CaughtShakeFrequency = 2;
  static constexpr float CaughtShakeSeconds = 0.6f;

  /// Where the runner can go of the way from `before` to `after`: all of it, or the part along one
  /// axis, sliding along what stands in the way, or none.
  Vec3 KeepClear(Vec3 before, Vec3 after) const {
    for (const Vec3 place :
         {after, Vec3(after.x, after.y, before.z), Vec3(before.x, after.y, after.z)}) {
      if (!IsBlocked(place)) return place;
    }
    return before;
  }

  bool IsBlocked(Vec3 place) const {
    std::array<Ref<Collider>, MaxObstacles> found;
    const int count =
        Physics::OverlapSphere(place + Axis::Up * BodyHeight, BodyRadius, found, _obstacleLayers);
    return std::ranges::any_of(std::span(found).first(count), [](const Ref<Collider>& collider) {
      return !collider->IsTrigger();
    });
  }

  void Begin() {
    _isRunning = true;
    if (_finish)
      _guide = Kovenza::Engine::KovPointPathDrawer::Create(&GetTransform(), _finish->GetPosition());
  }

  void Stop() {
    _isRunning = false;
    _character->GetAnimationController()->StopMovement();
    if (_guide) Destroy(&_guide->GetSceneObject());
  }

  void PickUp(SceneObject& coin) {
    coin.SetActive(false);
    if (_coinGoal) _coinGoal->Add(1);
    KovPopupManager::GetInstance()->GetOrAdd<CoinPopup>(Ref<Object>(&coin))->Show();
  }

  void Finish() {
    Stop();
    _character->GetAnimationController()->PlayJoyfulJumpAnimation();
    KovMessageBus::Publish(
        KhcLevelEvents::OnSuccess{.EffectsPlayerPosition = GetTransform().GetPosition()});
  }

  Ref<KhcCharacterController> _character;
  Ref<Transform> _finish;
  Ref<CoinGoal> _coinGoal;
  float _trackHalfWidth = 4;
  LayerMask _obstacleLayers;
  bool _isRunning = false;
  Ref<Kovenza::Engine::KovPointPathDrawer> _guide;
};

/// Walks from point to point as its target controller chooses, and catches the runner that its
/// sensor sees.
class Guard : public Component {
 public:
  static void Describe(TypeBuilder<Guard>& type) {
    type.Field("_targets", &Guard::_targets)
        .Field("_sensor", &Guard::_sensor)
        .Field("_speed", &Guard::_speed)
        .Field("_turnDegreesPerSecond", &Guard::_turnDegreesPerSecond)
        .Field("_pauseSeconds", &Guard::_pauseSeconds);
  }

 protected:
  void OnStart() override {
    _targets->Initialize(&GetTransform());
    _targets->GoToNext();
    _sensor->OnObjectDetected.Subscribe(this, [this](SceneObject& seen) {
      if (const auto runner = seen.GetComponent<Runner>(); runner && runner->IsRunning()) {
        _isWatching = false;
        GetTransform().LookAt(Flattened(seen.GetTransform().GetPosition()) +
                              Vec3(0, GetTransform().GetPosition().y, 0));
        runner->Catch();
      }
    });
    KovMessageBus::OnEvent<KhcLevelEvents::OnEnd>().Subscribe(
        this, [this](const KhcLevelEvents::OnEnd&) { _isWatching = false; });
  }

  void OnFrame() override {
    if (HoldWhileMenuIsOpen(*this) || !_isWatching || _isPausing) return;
    if (_targets->IsReachedToTargetPosition(ArrivalDistance)) {
      StartRoutine(PauseThenGoOn());
      return;
    }
    Transform& transform = GetTransform();
    const Vec3 way = Flattened(_targets->GetTargetPosition() - transform.GetPosition());
    const float seconds = Time::GetDelta();
    const float angle = AngleBetween(transform.GetForward(), way);
    const float turn = angle <= 0 ? 1 : std::min(1.0f, _turnDegreesPerSecond * seconds / angle);
    transform.SetRotation(Slerp(transform.GetRotation(), LookRotation(way), turn));
    if (angle < WalkingAngle) {
      transform.SetPosition(transform.GetPosition() + ClampLength(way, _speed * seconds));
    }
  }

 private:
  static constexpr float ArrivalDistance = 0.15f;
  /// It turns on the spot before it walks off.
  static constexpr float WalkingAngle = 20;

  Task<> PauseThenGoOn() {
    _isPausing = true;
    co_await Seconds(_pauseSeconds);
    _targets->GoToNext();
    _isPausing = false;
  }

  Ref<KovAITargetControllerBase> _targets;
  Ref<WedgeSensor> _sensor;
  float _speed = 2;
  float _turnDegreesPerSecond = 180;
  float _pauseSeconds = 1;
  bool _isWatching = true;
  bool _isPausing = false;
};

/// Opens the tutorial overlay as the level starts, with the words it closes on.
class TutorialLauncher : public Component {
 public:
  static void Describe(TypeBuilder<TutorialLauncher>& type) {
    type.Field("_tutorial", &TutorialLauncher::_tutorial)
        .Field("_closingText", &TutorialLauncher::_closingText);
  }

 protected:
  void OnStart() override {
    KovMessageBus::OnEvent<KhcLevelEvents::OnStart>().Subscribe(
        this, [this](const KhcLevelEvents::OnStart&) {
          _tutorial->SetLastInfoText(_closingText);
          _tutorial->GetSceneObject().SetActive(true);
        });
  }

 private:
  Ref<KovTutorialController> _tutorial;
  std::string _closingText;
};

/// Gives its tutorial step the words it shows.
class TutorialHint : public KovTutorialItemHandlerBase {
 public:
  static void Describe(TypeBuilder<TutorialHint>& type) {
    type.Base<KovTutorialItemHandlerBase>().Field("_text", &TutorialHint::_text);
  }

 protected:
  void WhenStarted() override { GetTutorialItem()->Text = _text; }

 private:
  std::string _text;
};

/// Shows how far the coin quest has come.
class QuestProgressView : public Component {
 public:
  static void Describe(TypeBuilder<QuestProgressView>& type) {
    type.Field("_goal", &QuestProgressView::_goal).Field("_text", &QuestProgressView::_text);
  }

 protected:
  void OnFrame() override {
    _text->text = _goal->IsCompleted().Get() ? "Quest done!"
                                             : fmt::format("{} / {}", _goal->CurrentAmount().Get(),
                                                           _goal->RequiredAmount().Get());
  }

 private:
  Ref<CoinGoal> _goal;
  Ref<Label> _text;
};

/// The level's number in the list of levels, which is also what the level list shows for it.
class LevelNumberView : public KhcFakeLevelIndexTextView {
 public:
  static void Describe(TypeBuilder<LevelNumberView>& type) {
    type.Base<KhcFakeLevelIndexTextView>();
  }

  int GetFakeLevelIndex() const override { return GetCurrentLevel(); }
};

/// Remembers the furthest level that the player has reached, which the level list keeps open also
/// once the levels have come round again.
class ReachedLevelRecord : public Component {
 public:
  static int GetReachedLevel() { return GetInt(KhcEnginePrefKeys::UnlockedMaxLevel); }

 protected:
  void OnStart() override {
    SetInt(KhcEnginePrefKeys::UnlockedMaxLevel, std::max(GetReachedLevel(), GetCurrentLevel()));
  }
};

/// The list of levels, which opens any that the player has reached, and that level goes on from
/// there: "Try again" replays it, and "Next" leads to the one after it.
class LevelsMenuComponent : public Menu::KovMenuViewComponent {
 public:
  static void Describe(TypeBuilder<LevelsMenuComponent>& type) {
    type.Base<Menu::KovMenuViewComponent>()
        .Field("_levels", &LevelsMenuComponent::_levels)
        .Field("_openButton", &LevelsMenuComponent::_openButton)
        .Field("_closeButton", &LevelsMenuComponent::_closeButton);
  }

 protected:
  void OnStart() override {
    _reached = ReachedLevelRecord::GetReachedLevel();
    _levels->Initialize(_reached, static_cast<int>(GetLevels().size()),
                        [this](int level) { Open(level); });
    _closeButton->Clicked.Subscribe(this, [this] { Hide(); });
  }

  /// The list's Play button opens whichever level is centred, so it works only for one reached.
  void OnFrame() override {
    _openButton->isInteractable =
        _levels->GetComponent<ScrollSnap>()->GetCenteredPanel() <= _reached;
  }

 private:
  void Open(int level) const {
    if (level < 0 || level > _reached || level >= std::ssize(GetLevels())) return;
    KhcLevelInfoService::GetInstance()->GetLevelInfo().value().CurrentLevelIndex =
        GetLevels()[level].LevelIndex;
    KhcLevelInfoService::GetInstance()->Save();
    KhcLevelLoadService::GetInstance()->RestartLevel();
  }

  Ref<KhcLevelsView> _levels;
  Ref<Button> _openButton;
  Ref<Button> _closeButton;
  int _reached = 0;
};

class LevelsMenu : public Menu::KovMenuView<LevelsMenu, LevelsMenu, LevelsMenuComponent> {};

/// Opens the scene's `LevelsMenu`.
class LevelsMenuButtonView : public KovButtonViewBase {
 protected:
  void HandleOnClick() override { LevelsMenu::GetInstance()->Show(); }
};

/// Skips the level that was lost, once a rewarded ad has been watched. It is there only while the
/// game shows ads.
class SkipLevelButtonView : public KovButtonViewBase {
 protected:
  void OnStart() override { GetSceneObject().SetActive(KovAdsManager::GetInstance()->IsEnabled()); }

  void HandleOnClick() override { StartTask(WatchThenSkip()); }

 private:
  static Task<> WatchThenSkip() {
    const auto result = co_await KovAdsManager::GetInstance()->GetOnline()->ShowRewardedAdAsync();
    if (result.IsReceivedReward) KovMessageBus::Publish(KhcLevelEvents::OnLoadNext{});
  }
};

/// Asks for a rating as the success screen of its level shows.
class RateUsPrompt : public Component {
 public:
  static void Describe(TypeBuilder<RateUsPrompt>& type) {
    type.Field("_delaySeconds", &RateUsPrompt::_delaySeconds);
  }

 protected:
  void OnStart() override {
    KovMessageBus::OnEvent<KhcLevelEvents::OnSuccess>().Subscribe(
        this, [this](const KhcLevelEvents::OnSuccess&) { StartRoutine(AskSoon()); });
  }

 private:
  Task<> AskSoon() {
    co_await Seconds(_delaySeconds);
    KovMessageBus::Publish(Kovenza::Store::Events::KovStoreEvents::OnOpenRateUs{});
  }

  float _delaySeconds = 1.5f;
};

}  // namespace

void Register(TypeRegistry& registry) {
  Kovenza::RegisterHyperCasual(registry);
  Kovenza::RegisterUI(registry);
  Kovenza::RegisterGameplay(registry);
  Kovenza::RegisterServices(registry);
  Module* module = registry.AddModule("RunnerExample");
  module
      ->Add<FromTheStart, CoinGoal, Coin, CoinPopup, Runner, Guard, TutorialLauncher, TutorialHint,
            QuestProgressView, LevelNumberView, ReachedLevelRecord, LevelsMenuComponent, LevelsMenu,
            LevelsMenuButtonView, SkipLevelButtonView, RateUsPrompt>();
}

}  // namespace RunnerExample
