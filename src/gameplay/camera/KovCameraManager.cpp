/*
 * Keeps all cameras in one list that only grows, and refers to them by index. Requests by object,
 * camera or type are turned into an index through a cache, and `ActivateCamera` then does the
 * switch. The list is filled from the scene on first need, and searched for again as long as it is
 * empty.
 */
#include "gameplay/camera/KovCameraManager.h"

#include <algorithm>

namespace Kovenza::Engine::Rendering {

using Runtime::Ref;

const std::vector<Ref<KovCameraBase>>& KovCameraManager::GetCameras() {
  if (_cameras.empty()) _cameras = Runtime::FindAll<KovCameraBase>();
  return _cameras;
}

Ref<IKovShake> KovCameraManager::GetShake() const {
  const Ref<KovCameraBase> camera = GetActiveCamera();
  const auto shake = camera.As<IKovShake>();
  if (camera && !shake) {
    throw Runtime::Error("{} cannot be cast to IKovShake", camera->GetTypeInfo().fullName);
  }
  return shake;
}

void KovCameraManager::SetCamera(const Ref<Runtime::SceneObject>& cameraObject) {
  if (!cameraObject) return;
  if (const auto camera = cameraObject->GetComponentInChildren<KovCameraBase>()) {
    ActivateCamera(TryToGetValue(Ref<Runtime::Object>(cameraObject), camera));
  }
}

void KovCameraManager::SetCamera(const Ref<KovCameraBase>& camera) {
  if (camera) ActivateCamera(TryToGetValue(Ref<Runtime::Object>(camera), camera));
}

void KovCameraManager::SetCamera(const Runtime::TypeInfo& type) {
  const Runtime::TypeInfo& base = Runtime::TypeOf<KovCameraBase>();
  if (type == base || !type.IsAssignableTo(base)) {
    throw Runtime::ArgumentError("{} not inherits from KovCameraBase", type.fullName);
  }
  const auto found = std::ranges::find_if(
      GetCameras(), [&](const auto& camera) { return camera && camera->GetTypeInfo() == type; });
  // `Ref(*found)` makes a copy, because registering the camera may grow `_cameras` and move the
  // element that `found` points to.
  if (found != _cameras.end()) ActivateCamera(TryToGetValue(&type, Ref(*found)));
}

void KovCameraManager::OnCreate() {
  KovSceneSingletonBase::OnCreate();
  if (GetCameras().empty()) return;
  // Read before `ForceActivate`, since activating or deactivating a rig camera overwrites its
  // priority. The first of equals wins: 5, 9, 9 selects index 1.
  const auto highest = std::ranges::max_element(
      _cameras, {}, [](const auto& camera) { return camera->GetPriority(); });
  _selectedCameraIndex = static_cast<int>(highest - _cameras.begin());
  ForceActivate(_selectedCameraIndex);
}

Ref<KovCameraBase> KovCameraManager::GetCameraAt(int index) const {
  return index >= 0 && index < std::ssize(_cameras) ? _cameras[index] : nullptr;
}

int KovCameraManager::TryToGetValue(const Requester& requester, const Ref<KovCameraBase>& camera) {
  const auto [entry, isNew] = _objectToCameraCache.try_emplace(requester);
  if (isNew) {
    // Fills the list before the push; a list holding just this camera would no longer be empty,
    // and the scene would never be searched.
    GetCameras();
    _cameras.push_back(camera);
    // Finds the first entry, so a known camera keeps its index: asking for B in {A, B} gives 1,
    // while a new C gives 2.
    entry->second = static_cast<int>(std::ranges::find(_cameras, camera) - _cameras.begin());
  }
  return entry->second;
}

void KovCameraManager::ActivateCamera(int index) {
  GetCameras();
  const Ref<KovCameraBase> next = GetCameraAt(index);
  if (!next) return;
  // Comes before `Activate`, so that asking for the camera that is already active leaves it
  // active.
  if (const auto current = GetActiveCamera()) current->Deactivate();
  _previousCameraIndex = std::exchange(_selectedCameraIndex, index);
  next->Activate();
}

void KovCameraManager::ForceActivate(int index) {
  for (const Ref<KovCameraBase>& camera : _cameras) {
    if (!camera) break;
    camera->Deactivate();
  }
  _cameras[index]->Activate();
}

}  // namespace Kovenza::Engine::Rendering
