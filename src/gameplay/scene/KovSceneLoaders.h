#pragma once

#include <string>

#include "runtime/content/Scenes.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine::SceneManagement {

class IKovSceneLoader {
 public:
  virtual ~IKovSceneLoader() = default;

  virtual Runtime::LoadMode GetMode() const = 0;
  virtual void SetMode(Runtime::LoadMode mode) = 0;

  /// Loads the scene it is set to, in its mode.
  virtual void Load() = 0;
};

class IKovSceneLoaderByIndex : public virtual IKovSceneLoader {
 public:
  virtual int GetSceneBuildIndex() const = 0;
  virtual void SetSceneBuildIndex(int sceneBuildIndex) = 0;

  using IKovSceneLoader::Load;
  /// These two leave the settings as they are; the first replaces the open scenes.
  virtual void Load(int sceneBuildIndex) = 0;
  virtual void Load(int sceneBuildIndex, Runtime::LoadMode mode) = 0;
};

class IKovSceneLoaderByName : public virtual IKovSceneLoader {
 public:
  virtual const std::string& GetSceneName() const = 0;
  virtual void SetSceneName(std::string sceneName) = 0;

  using IKovSceneLoader::Load;
  /// These two leave the settings as they are; the first replaces the open scenes.
  virtual void Load(const std::string& sceneName) = 0;
  virtual void Load(const std::string& sceneName, Runtime::LoadMode mode) = 0;
};

/// Lets content change scenes without code: a button or an invoker calls `Load`.
class KovSceneLoaderBase : public Runtime::Component, public virtual IKovSceneLoader {
 public:
  static void Describe(Runtime::TypeBuilder<KovSceneLoaderBase>& type);

  Runtime::LoadMode GetMode() const override { return _mode; }
  void SetMode(Runtime::LoadMode mode) override { _mode = mode; }

 private:
  Runtime::LoadMode _mode = Runtime::LoadMode::Single;
};

class KovSceneLoaderByIndex : public KovSceneLoaderBase, public virtual IKovSceneLoaderByIndex {
 public:
  static void Describe(Runtime::TypeBuilder<KovSceneLoaderByIndex>& type);

  int GetSceneBuildIndex() const override { return _sceneBuildIndex; }
  void SetSceneBuildIndex(int sceneBuildIndex) override { _sceneBuildIndex = sceneBuildIndex; }

  void Load() override { Load(GetSceneBuildIndex(), GetMode()); }
  void Load(int sceneBuildIndex) override { Load(sceneBuildIndex, Runtime::LoadMode::Single); }
  void Load(int sceneBuildIndex, Runtime::LoadMode mode) override {
    Runtime::Scenes::Current().Load(sceneBuildIndex, mode);
  }

 private:
  int _sceneBuildIndex = 0;
};

class KovSceneLoaderByName : public KovSceneLoaderBase, public virtual IKovSceneLoaderByName {
 public:
  static void Describe(Runtime::TypeBuilder<KovSceneLoaderByName>& type);

  const std::string& GetSceneName() const override { return _sceneName; }
  void SetSceneName(std::string sceneName) override { _sceneName = std::move(sceneName); }

  void Load() override { Load(GetSceneName(), GetMode()); }
  void Load(const std::string& sceneName) override { Load(sceneName, Runtime::LoadMode::Single); }
  void Load(const std::string& sceneName, Runtime::LoadMode mode) override {
    Runtime::Scenes::Current().Load(sceneName, mode);
  }

 private:
  std::string _sceneName;
};

/// These start a load and return without waiting for it. As the runtime loads every scene at the
/// start of the next frame, that asks nothing more of them.
class KovNonObservedAsyncSceneLoaderByIndex : public KovSceneLoaderByIndex {};
class KovNonObservedAsyncSceneLoaderByName : public KovSceneLoaderByName {};

}  // namespace Kovenza::Engine::SceneManagement
