/*
 * Builds the list of level scenes from the names in the build list, then steps the saved progress
 * through it. `Construct` has to run first, as it fills both the progress record and the list that
 * the other methods read. Levels are identified by the number in their name, while their order is
 * their position in the list; the two may differ, so the code converts between them. Loading a
 * scene is only a request here, and the scene events later publish `OnLoad` and `OnUnLoad`.
 */
#include "hypercasual/levels/KhcLevelLoadService.h"

#include <re2/re2.h>

#include <algorithm>
#include <ranges>

#include "foundation/events/KovMessageBus.h"
#include "hypercasual/levels/KhcLevelEvents.h"
#include "runtime/async/Timers.h"
#include "runtime/core/Log.h"

namespace Kovenza::HyperCasual::Engine::Level {
namespace {

using Reactive::Engine::KovMessageBus;

// `Runtime::Shared` is asked by type, so this private type keeps the value reachable only through
// `EditorStartedSceneBuildIndex`.
struct EditorStart {
  int sceneBuildIndex = -1;
};

// The sum is a double, so a counter at 2147483647 gives 2147483648.0 instead of overflowing an int
// before it is saturated.
void Increment(int& counter) { counter = Runtime::SaturateToInt(counter + 1.0); }

}  // namespace

void KhcLevelLoadService::Describe(Runtime::TypeBuilder<KhcLevelLoadService>& type) {
  using Self = KhcLevelLoadService;
  type.Base<KovSingletonComponent>()
      .Field("WillSkipTutorialLevelsTheNextTime", &Self::WillSkipTutorialLevelsTheNextTime)
      .Field("InitialStartLevelDelaySeconds", &Self::InitialStartLevelDelaySeconds);
}

int& KhcLevelLoadService::EditorStartedSceneBuildIndex() {
  return Runtime::Shared<EditorStart>().sceneBuildIndex;
}

void KhcLevelLoadService::Construct(const KovDependencies& deps) {
  _levelInfoService = deps.Get<IKhcLevelInfoService>(0);
  // This fills the progress record that `GetProgress` relies on.
  _levelInfoService->Construct({});

  const std::string indexPattern = GetLevelSceneLevelIndexRegex();
  // The prefixes become part of the pattern, so special characters in an override act as regular
  // expression syntax.
  const RE2 level(GetLevelScenePrefix() + indexPattern);
  const RE2 tutorial(GetTutorialLevelScenePrefix() + indexPattern);
  // The added group is what captures the digits for the conversion to an int.
  const RE2 number("(" + indexPattern + ")");

  // A repeated `Construct` starts afresh; otherwise each scene would be reported as a duplicate of
  // itself.
  _levelScenes.clear();
  for (const auto& [buildIndex, name, path] : Runtime::Scenes::Current().GetBuildList()) {
    // With the default prefixes "TutorialLevel3" also matches the plain level pattern, so only
    // this test tells a tutorial apart.
    const bool isTutorial = RE2::PartialMatch(name, tutorial);
    if (!isTutorial && !RE2::PartialMatch(name, level)) continue;
    int levelIndex = 0;
    // This also fails for digits that don't fit an int, such as "Level99999999999".
    if (!RE2::PartialMatch(name, number, &levelIndex)) {
      Runtime::Log::Error(*this, "The scene '{}' has no usable level number", name);
    } else if (const KhcLevelScene* other = FindScene(&KhcLevelScene::LevelIndex, levelIndex)) {
      // Only one of them could ever be loaded by its number.
      Runtime::Log::Warning("The level scene '{}' is left out: '{}' has its number {}", name,
                            other->Name, levelIndex);
    } else {
      _levelScenes.push_back({isTutorial, buildIndex, levelIndex, name, path});
    }
  }
  WarnOfNumbering();
}

void KhcLevelLoadService::WarnOfNumbering() const {
  const auto isInPlace = [this](int position) {
    return _levelScenes[position].LevelIndex == position;
  };
  const int count = static_cast<int>(_levelScenes.size());
  // An empty list passes as well, so `front()` below has an element.
  if (std::ranges::all_of(std::views::iota(0, count), isInPlace)) return;

  std::string found;
  for (const KhcLevelScene& scene : _levelScenes) {
    found += fmt::format("{}{} ({})", found.empty() ? "" : ", ", scene.Name, scene.LevelIndex);
  }
  const auto hasNoScene = [this](int levelIndex) {
    return !FindScene(&KhcLevelScene::LevelIndex, levelIndex);
  };
  const auto numbers = std::views::iota(0, count);
  // Numbers are unique in the list, so if none is missing the levels are merely out of order.
  // "Level1" and "Level2" lack 0, whereas "Level1" before "Level0" lacks nothing.
  const auto missing = std::ranges::find_if(numbers, hasNoScene);
  Runtime::Log::Warning(
      "The level scenes should be numbered 0 to {} in build order, and are {}{}. "
      "They are played in build order, from '{}'",
      count - 1, found,
      missing == numbers.end() ? "" : fmt::format(": no level scene has the number {}", *missing),
      _levelScenes.front().Name);
}

void KhcLevelLoadService::LoadLevel(int levelIndex) {
  if (const KhcLevelScene* scene = FindScene(&KhcLevelScene::LevelIndex, levelIndex)) {
    scene->LoadAsync();
    return;
  }
  Runtime::Log::Error(*this, "Couldn't load level at index '{}' because of not found in {}",
                      levelIndex, _levelScenes.empty() ? "build settings" : "level scenes indexes");
}

void KhcLevelLoadService::LoadNextLevel() {
  IncreaseCurrentLevelIndex();
  // Counted before `SkipTutorials`, which compares this counter with the number of levels. Skipped
  // tutorials are not counted.
  Increment(GetProgress().FakeLevelIndex);
  SkipTutorials();
  // The load comes after the save, so the stored progress already names the new level when its
  // scene is requested.
  _levelInfoService->Save();
  RestartLevel();
}

void KhcLevelLoadService::RestartLevel() {
  // A reference into the record, so a replacement below changes the progress in memory; it is
  // stored with the next save. With an empty list the index stays, and `LoadLevel` logs the error.
  int& index = GetProgress().CurrentLevelIndex;
  // The build list may have changed since the progress was saved, or numbers its levels from 1.
  const bool isGone = !FindScene(&KhcLevelScene::LevelIndex, index);
  if (isGone && !_levelScenes.empty()) index = _levelScenes.front().LevelIndex;
  LoadLevel(index);
}

void KhcLevelLoadService::OnStart() {
  Construct({KhcLevelInfoService::GetInstance()});
  // Subscribed before the first load is requested, so that the first level is announced too.
  RegisterEventHandlers();
  BootSceneLoaderConfiguration();
  if (InitialStartLevelDelaySeconds <= 0) {
    RestartLevel();
  } else {
    Runtime::After<&KhcLevelLoadService::RestartLevel>(this, InitialStartLevelDelaySeconds);
  }
}

void KhcLevelLoadService::OnDestroy() {
  UnRegisterEventHandlers();
  KhcService::OnDestroy();
}

void KhcLevelLoadService::RegisterEventHandlers() {
  Runtime::Scenes& scenes = Runtime::Scenes::Current();
  scenes.Loaded.Subscribe<&KhcLevelLoadService::HandleOnSceneManagerSceneLoaded>(this);
  scenes.Unloaded.Subscribe<&KhcLevelLoadService::HandleOnSceneManagerSceneUnloaded>(this);
}

void KhcLevelLoadService::UnRegisterEventHandlers() {
  Runtime::Scenes::Current().Loaded.Unsubscribe(this);
  Runtime::Scenes::Current().Unloaded.Unsubscribe(this);
}

void KhcLevelLoadService::HandleOnSceneManagerSceneLoaded(const Runtime::Scene& scene,
                                                          Runtime::LoadMode /*mode*/) {
  // Scenes outside the list, such as the boot scene, raise no level event.
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KovMessageBus::Publish(KhcLevelEvents::OnLoad{.LevelScene = *level});
  }
}

void KhcLevelLoadService::HandleOnSceneManagerSceneUnloaded(const Runtime::Scene& scene) {
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KovMessageBus::Publish(KhcLevelEvents::OnUnLoad{.LevelScene = *level});
  }
}

// The level after the current one in build order, which is the next number when the levels are
// numbered from 0; a level whose number is unknown comes before the first.
bool KhcLevelLoadService::IncreaseCurrentLevelIndex() {
  int& index = GetProgress().CurrentLevelIndex;
  // With levels numbered 1, 2 and 5, level 2 stands at position 1, so position 2 gives level 5.
  // From 5 the next position is 3, past the end, and the progress wraps to 1.
  if (const int next = GetPosition(index) + 1; next < std::ssize(_levelScenes)) {
    index = _levelScenes[next].LevelIndex;
    return true;
  }
  index = _levelScenes.empty() ? 0 : _levelScenes.front().LevelIndex;
  return false;
}

KhcLevelInfoEntity& KhcLevelLoadService::GetProgress() const {
  // `value()` throws when there is no record, which is the case until the info service is
  // constructed.
  return _levelInfoService->GetLevelInfo().value();
}

// The pointer leads into `_levelScenes` and is good only until the list changes.
const KhcLevelScene* KhcLevelLoadService::FindScene(int KhcLevelScene::* field, int value) const {
  const auto found = std::ranges::find(_levelScenes, value, field);
  return found == _levelScenes.end() ? nullptr : &*found;
}

int KhcLevelLoadService::GetPosition(int levelIndex) const {
  const auto found = std::ranges::find(_levelScenes, levelIndex, &KhcLevelScene::LevelIndex);
  return found == _levelScenes.end() ? -1 : static_cast<int>(found - _levelScenes.begin());
}

bool KhcLevelLoadService::ShouldSkipCurrentLevel() const {
  // The names bind by declaration order: `index` is `CurrentLevelIndex` and `advances` is
  // `FakeLevelIndex`. Reordering those two ints in the entity would swap them here without an
  // error.
  const auto [index, advances] = GetProgress();
  // Take a tutorial followed by two plain levels. Advancing from the last wraps to the tutorial
  // and raises `advances` from 2 to 3, which equals the list size, so the tutorial is passed over.
  return WillSkipTutorialLevelsTheNextTime && !_levelScenes.empty() &&
         advances >= std::ssize(_levelScenes) &&
         _levelScenes[std::max(GetPosition(index), 0)].IsTutorial;
}

void KhcLevelLoadService::SkipTutorials() {
  const bool isAllTutorial = std::ranges::all_of(_levelScenes, &KhcLevelScene::IsTutorial);
  // Each skip moves one level on in build order, so a plain level comes within one round.
  while (ShouldSkipCurrentLevel()) {
    // A wrap alone is normal in a mixed list. If every level is a tutorial the loop would never
    // end, so the first wrap throws, before `LoadNextLevel` saves or loads.
    if (!IncreaseCurrentLevelIndex() && isAllTutorial) {
      throw Runtime::Error("All levels is tutorial and you're trying to skip.");
    }
  }
}

}  // namespace Kovenza::HyperCasual::Engine::Level
