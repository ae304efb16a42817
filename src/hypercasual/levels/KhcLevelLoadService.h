#pragma once

#include <string>
#include <vector>

#include "hypercasual/levels/KhcLevelScene.h"
#include "hypercasual/records/KhcRecordServices.h"

namespace Kovenza::HyperCasual::Engine::Level {

class IKhcLevelLoadService : public virtual IKhcService {
 public:
  /// Loads the level with this number; logs an error when there is none.
  virtual void LoadLevel(int levelIndex) = 0;
  /// Advances the progress, saves it and loads that level. After the last comes the first.
  virtual void LoadNextLevel() = 0;
  /// Loads the current level.
  virtual void RestartLevel() = 0;
};

/// For a game to implement.
class IKhcLevelAnalyticsService : public virtual IKhcService {};

/// Runs a game as a boot scene and a row of level scenes, numbered from 0 in the order of the build
/// list; other numbers are warned of, and the levels are still played in build order. Placed in the
/// boot scene, it loads the saved level when it starts, and announces level scenes as they come and
/// go.
class KhcLevelLoadService : public KhcService<IKhcLevelLoadService, KhcLevelLoadService> {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelLoadService>& type);

  /// For authoring tools to note the scene they started from; -1 until they do.
  static int& EditorStartedSceneBuildIndex();

  /// Takes the level info service, constructs it, and finds the level scenes.
  void Construct(const KovDependencies& deps) override;

  void LoadLevel(int levelIndex) override;
  void LoadNextLevel() override;
  void RestartLevel() override;

  const std::vector<KhcLevelScene>& GetLevelScenes() const { return _levelScenes; }

  /// Passes over tutorials once the player has been through the whole list.
  bool WillSkipTutorialLevelsTheNextTime = true;
  float InitialStartLevelDelaySeconds = 0;

 protected:
  /// A scene is a level when its name holds a prefix followed by a match of the index pattern.
  virtual std::string GetLevelScenePrefix() const { return "Level"; }
  virtual std::string GetTutorialLevelScenePrefix() const { return "TutorialLevel"; }
  virtual std::string GetLevelSceneLevelIndexRegex() const { return R"(\d+$)"; }

  void OnStart() override;
  void OnDestroy() override;

  /// Runs just before the first level is asked for.
  virtual void BootSceneLoaderConfiguration() {}
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnSceneManagerSceneLoaded(const Runtime::Scene& scene, Runtime::LoadMode mode);
  virtual void HandleOnSceneManagerSceneUnloaded(const Runtime::Scene& scene);

  /// False when it had to wrap to the first level.
  virtual bool IncreaseCurrentLevelIndex();

 private:
  KhcLevelInfoEntity& GetProgress() const;
  /// The first level scene whose `field` has this value, or null.
  const KhcLevelScene* FindScene(int KhcLevelScene::* field, int value) const;
  /// Where the level with this number stands in the list, or -1.
  int GetPosition(int levelIndex) const;
  /// Tells the developer once when the numbers in the names do not count from 0 in build order.
  void WarnOfNumbering() const;
  bool ShouldSkipCurrentLevel() const;
  void SkipTutorials();

  Runtime::Ref<IKhcLevelInfoService> _levelInfoService;
  std::vector<KhcLevelScene> _levelScenes;
};

}  // namespace Kovenza::HyperCasual::Engine::Level
