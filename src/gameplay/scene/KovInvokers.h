#pragma once

#include "runtime/scene/Component.h"

// Components that do one thing as their scene begins: when they are created, before their first
// frame, or at both times, as their two switches say.

namespace Kovenza::Engine::SceneManagement {

class KovSceneLoaderBase;

/// Calls a loader after a while, as a splash screen does. Deactivating its object calls that off.
class KovSceneInvokerAfterSeconds : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovSceneInvokerAfterSeconds>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Runtime::Task<> LoadAfterSeconds();

  bool _initializeOnAwake = false;
  bool _initializeOnStart = true;
  Runtime::Ref<KovSceneLoaderBase> _sceneLoader;
  float _seconds = 2;  ///< Of game time.
};

}  // namespace Kovenza::Engine::SceneManagement

namespace Kovenza::Engine {

/// Makes its object survive scene loads.
class KovDontDestroyOnLoad : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovDontDestroyOnLoad>& type);

  void Execute();

  bool InvokeOnAwake = true;
  bool InvokeOnStart = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Kovenza::Engine

namespace Kovenza::LogViewer::Engine {

/// Removes an in-game log viewer from the scene, and then its own object.
class KovLogViewerInvoker : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovLogViewerInvoker>& type);

  void Execute();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool _invokeOnAwake = false;
  bool _invokeOnStart = true;
  Runtime::Ref<Runtime::SceneObject> _reporter;
};

}  // namespace Kovenza::LogViewer::Engine
