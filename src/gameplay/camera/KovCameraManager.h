#pragma once

#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/singletons/KovSceneSingletonBase.h"
#include "gameplay/camera/KovCameraBase.h"

namespace Kovenza::Engine::Rendering {

/// Keeps one of the scene's cameras active, starting with that of the highest priority. Asking for
/// a camera that does not exist, or no longer does, changes nothing.
class KovCameraManager : public DesignPatterns::Singleton::KovSceneSingletonBase<KovCameraManager> {
 public:
  /// The cameras found on active objects, then those asked for later. Entries are never removed, so
  /// an index keeps its meaning.
  const std::vector<Runtime::Ref<KovCameraBase>>& GetCameras();

  Runtime::Ref<KovCameraBase> GetActiveCamera() const { return GetCameraAt(_selectedCameraIndex); }
  Runtime::Ref<KovCameraBase> GetSelectedActiveCamera() const { return GetActiveCamera(); }
  /// Empty without an active camera; an error when that one cannot shake.
  Runtime::Ref<IKovShake> GetShake() const;

  void SetCamera(int index) { ActivateCamera(index); }
  /// The first camera on the object or its active children.
  void SetCamera(const Runtime::Ref<Runtime::SceneObject>& cameraObject);
  void SetCamera(const Runtime::Ref<KovCameraBase>& camera);
  /// The first registered camera of exactly this class, which must derive from `KovCameraBase`.
  void SetCamera(const Runtime::TypeInfo& type);
  template <class T>
  void SetCamera() {
    SetCamera(Runtime::TypeOf<T>());
  }

  /// Twice in a row, it switches back and forth.
  void ReturnToPreviousCamera() { ActivateCamera(_previousCameraIndex); }

 protected:
  void OnCreate() override;

 private:
  using Requester = std::variant<Runtime::Ref<Runtime::Object>, const Runtime::TypeInfo*>;

  static constexpr int NoCamera = -1;

  Runtime::Ref<KovCameraBase> GetCameraAt(int index) const;
  /// The index known for `requester`; the first time, registers `camera` and remembers its index.
  int TryToGetValue(const Requester& requester, const Runtime::Ref<KovCameraBase>& camera);
  void ActivateCamera(int index);
  void ForceActivate(int index);

  std::vector<Runtime::Ref<KovCameraBase>> _cameras;
  std::unordered_map<Requester, int> _objectToCameraCache;
  int _selectedCameraIndex = NoCamera;
  int _previousCameraIndex = NoCamera;
};

}  // namespace Kovenza::Engine::Rendering
