#include "hypercasual/levels/KhcLevelLoadService.h"

#include <re2/re2.h>

#include <algorithm>

#include "foundation/events/KovMessageBus.h"
#include "hypercasual/levels/KhcLevelEvents.h"
#include "runtime/async/Timers.h"
#include "runtime/core/Log.h"

namespace Kovenza::HyperCasual::Engine::Level {
namespace {

using Reactive::Engine::KovMessageBus;

struct EditorStart {
  int sceneBuildIndex = -1;
};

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
  _levelInfoService->Construct({});

  const std::string indexPattern = GetLevelSceneLevelIndexRegex();
  const RE2 level(GetLevelScenePrefix() + indexPattern);
  const RE2 tutorial(GetTutorialLevelScenePrefix() + indexPattern);
  const RE2 number("(" + indexPattern + ")");

  _levelScenes.clear();
  for (const auto& [buildIndex, name, path] : Runtime::Scenes::Current().GetBuildList()) {
    const bool isTutorial = RE2::PartialMatch(name, tutorial);
    if (!isTutorial && !RE2::PartialMatch(name, level)) continue;
    if (int levelIndex = 0; RE2::PartialMatch(name, number, &levelIndex)) {
      _levelScenes.push_back({isTutorial, buildIndex, levelIndex, name, path});
    } else {
      Runtime::Log::Error(*this, "The scene '{}' has no usable level number", name);
    }
  }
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
  Increment(GetProgress().FakeLevelIndex);
  SkipTutorials();
  _levelInfoService->Save();
  RestartLevel();
}

void KhcLevelLoadService::RestartLevel() {
  int& index = GetProgress().CurrentLevelIndex;
  // The build list may have shrunk since the progress was saved.
  const bool isGone = !IsPosition(index) && !FindScene(&KhcLevelScene::LevelIndex, index);
  if (isGone && !_levelScenes.empty()) index = _levelScenes.front().LevelIndex;
  LoadLevel(index);
}

void KhcLevelLoadService::OnStart() {
  Construct({KhcLevelInfoService::GetInstance()});
  RegisterEventHandlers();
  BootSceneLoaderConfiguration();
  if (InitialStartLevelDelaySeconds <= 0) {
    RestartLevel();
  } else {
    Runtime::After(this, InitialStartLevelDelaySeconds, &KhcLevelLoadService::RestartLevel);
  }
}

void KhcLevelLoadService::OnDestroy() {
  UnRegisterEventHandlers();
  KhcService::OnDestroy();
}

void KhcLevelLoadService::RegisterEventHandlers() {
  Runtime::Scenes& scenes = Runtime::Scenes::Current();
  scenes.Loaded.Subscribe(this, &KhcLevelLoadService::HandleOnSceneManagerSceneLoaded);
  scenes.Unloaded.Subscribe(this, &KhcLevelLoadService::HandleOnSceneManagerSceneUnloaded);
}

void KhcLevelLoadService::UnRegisterEventHandlers() {
  Runtime::Scenes::Current().Loaded.Unsubscribe(this);
  Runtime::Scenes::Current().Unloaded.Unsubscribe(this);
}

void KhcLevelLoadService::HandleOnSceneManagerSceneLoaded(const Runtime::Scene& scene,
                                                          Runtime::LoadMode /*mode*/) {
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KovMessageBus::Publish(KhcLevelEvents::OnLoad{.LevelScene = *level});
  }
}

void KhcLevelLoadService::HandleOnSceneManagerSceneUnloaded(const Runtime::Scene& scene) {
  if (const KhcLevelScene* level = FindScene(&KhcLevelScene::BuildIndex, scene.buildIndex)) {
    KovMessageBus::Publish(KhcLevelEvents::OnUnLoad{.LevelScene = *level});
  }
}

bool KhcLevelLoadService::IncreaseCurrentLevelIndex() {
  int& index = GetProgress().CurrentLevelIndex;
  Increment(index);
  if (IsPosition(index)) return true;
  index = _levelScenes.empty() ? 0 : _levelScenes.front().LevelIndex;
  return false;
}

KhcLevelInfoEntity& KhcLevelLoadService::GetProgress() const {
  return _levelInfoService->GetLevelInfo().value();
}

const KhcLevelScene* KhcLevelLoadService::FindScene(int KhcLevelScene::* field, int value) const {
  const auto found = std::ranges::find(_levelScenes, value, field);
  return found == _levelScenes.end() ? nullptr : &*found;
}

bool KhcLevelLoadService::IsPosition(int index) const {
  return index >= 0 && index < std::ssize(_levelScenes);
}

bool KhcLevelLoadService::ShouldSkipCurrentLevel() const {
  const auto [index, advances] = GetProgress();
  return WillSkipTutorialLevelsTheNextTime && !_levelScenes.empty() &&
         advances >= std::ssize(_levelScenes) &&
         _levelScenes[IsPosition(index) ? index : 0].IsTutorial;
}

void KhcLevelLoadService::SkipTutorials() {
  const auto firstPlain = std::ranges::find(_levelScenes, false, &KhcLevelScene::IsTutorial);
  for (std::size_t skips = 0; ShouldSkipCurrentLevel(); ++skips) {
    const bool hasWrapped = !IncreaseCurrentLevelIndex();
    const bool isCircling = skips == _levelScenes.size();
    if ((hasWrapped || isCircling) && firstPlain == _levelScenes.end()) {
      throw Runtime::Error("All levels is tutorial and you're trying to skip.");
    }
    // Scenes that are not numbered from 0 can make the wrap pass over every plain level.
    if (isCircling) {
      GetProgress().CurrentLevelIndex = firstPlain->LevelIndex;
      return;
    }
  }
}

}  // namespace Kovenza::HyperCasual::Engine::Level
