/*
 * Runs three small actions at scene start: a delayed scene load, keeping an object across scenes,
 * and removing a log viewer. Each component tests one switch in OnCreate and the other in OnStart,
 * and both lead to the same action.
 */
#include "gameplay/scene/KovInvokers.h"

#include "gameplay/scene/KovSceneLoaders.h"
#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine::SceneManagement {

void KovSceneInvokerAfterSeconds::Describe(
    Runtime::TypeBuilder<KovSceneInvokerAfterSeconds>& type) {
  type.Field("initializeOnAwake", &KovSceneInvokerAfterSeconds::_initializeOnAwake)
      .Field("initializeOnStart", &KovSceneInvokerAfterSeconds::_initializeOnStart)
      .Field("sceneLoader", &KovSceneInvokerAfterSeconds::_sceneLoader)
      .Field("seconds", &KovSceneInvokerAfterSeconds::_seconds);
}

void KovSceneInvokerAfterSeconds::OnCreate() {
  // Each switch starts a routine of its own, so with both set the loader is called twice, each
  // time after the full delay.
  if (_initializeOnAwake) StartRoutine(LoadAfterSeconds());
}

void KovSceneInvokerAfterSeconds::OnStart() {
  if (_initializeOnStart) StartRoutine(LoadAfterSeconds());
}

Runtime::Task<> KovSceneInvokerAfterSeconds::LoadAfterSeconds() {
  // Zero or a negative number skips the wait, and the load then happens in the routine's first
  // step. The loader has to be assigned in content, as it is used without a check.
  if (_seconds > 0) co_await Runtime::Seconds(_seconds);
  _sceneLoader->Load();
}

}  // namespace Kovenza::Engine::SceneManagement

namespace Kovenza::Engine {

void KovDontDestroyOnLoad::Describe(Runtime::TypeBuilder<KovDontDestroyOnLoad>& type) {
  type.Field("InvokeOnAwake", &KovDontDestroyOnLoad::InvokeOnAwake)
      .Field("InvokeOnStart", &KovDontDestroyOnLoad::InvokeOnStart);
}

void KovDontDestroyOnLoad::Execute() { GetSceneObject().KeepAcrossScenes(); }

void KovDontDestroyOnLoad::OnCreate() {
  if (InvokeOnAwake) Execute();
}

void KovDontDestroyOnLoad::OnStart() {
  if (InvokeOnStart) Execute();
}

}  // namespace Kovenza::Engine

namespace Kovenza::LogViewer::Engine {

void KovLogViewerInvoker::Describe(Runtime::TypeBuilder<KovLogViewerInvoker>& type) {
  type.Field("invokeOnAwake", &KovLogViewerInvoker::_invokeOnAwake)
      .Field("invokeOnStart", &KovLogViewerInvoker::_invokeOnStart)
      .Field("reporter", &KovLogViewerInvoker::_reporter);
}

void KovLogViewerInvoker::Execute() {
  Runtime::Destroy(_reporter);
  // The whole object goes, not just this component, so anything that must outlive the log viewer
  // belongs on another object.
  Runtime::Destroy(GetSceneObject());
}

void KovLogViewerInvoker::OnCreate() {
  if (_invokeOnAwake) Execute();
}

void KovLogViewerInvoker::OnStart() {
  if (_invokeOnStart) Execute();
}

}  // namespace Kovenza::LogViewer::Engine
