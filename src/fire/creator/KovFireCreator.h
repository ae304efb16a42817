#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/KovAppDataPath.h"
#include "fire/creator/KovFireDisplay.h"
#include "fire/grid/KovMeshGridExtractor.h"
#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Systems::FireSystem {

class KovFireSpreader;

namespace Serialization {
class IKovGridInfoFileInfo;
}

/// Runs a fire over the meshes at and below its object.
///
/// A second after it starts, it reads their grid from its file, or builds and stores it, and
/// ignites it at every `IKovFireStartPositionSetter` below. The scene's first creator keeps the
/// file named after the scene; each further one adds its place in the scene to the name. A file of
/// other meshes is built anew. Until then the operations on the fire do nothing. Once disabled it
/// shows no more flames or smoke, but burns on.
class KovFireCreator : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovFireCreator>& type);

  KovFireCreator();
  ~KovFireCreator() override;

  /// Null until there is one.
  const std::shared_ptr<Model::KovGridInfo>& GetGrid() const { return _grid; }
  /// Whether the last spread pass found no hot cell.
  bool IsFireExtinguished() const;

  /// How much the burning cells near a world position hurt: more when hotter and closer.
  float GetDamage(Runtime::Vec3 position) const;

  /// Ignites the cells within `range` cells of a world position.
  void StartFireAtWorldPosition(Runtime::Vec3 position, int range);
  /// Gives hit points back around a world position: `amount` there, less further away.
  void CoolWorldPosition(Runtime::Vec3 position, float amount);
  /// Makes every cell cold.
  void StopFire();

  void ChangeWindForce(Runtime::Vec3 wind) { _wind = wind; }

  /// From world to grid space. Exact for a creator that is unscaled and turned only about y.
  Runtime::Vec3 ConvertWorldToLocalPosition(Runtime::Vec3 position) const;

  /// Once, in the frame after the fire has started.
  Runtime::Signal<> OnGridCreated;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// For subclasses. A spreader that is already running keeps the grid it has.
  void SetGrid(std::shared_ptr<Model::KovGridInfo> grid) { _grid = std::move(grid); }

 private:
  using Meshes = std::vector<Runtime::Ref<Runtime::MeshRenderer>>;
  using Location = std::shared_ptr<const Serialization::IKovGridInfoFileInfo>;

  void SimulateFire();
  Meshes FindUsableMeshes() const;
  std::string GetGridFileName() const;
  Location LocateGridFile() const;
  std::shared_ptr<Model::KovGridInfo> ReadGrid(
      const Location& location, std::span<const KovMeshGridExtractor::MeshData> meshes) const;
  void OnGridInfoFound(std::shared_ptr<Model::KovGridInfo> grid);
  void OnGridInfoNotFound(const Location& location,
                          std::vector<KovMeshGridExtractor::MeshData> meshes);

  void StartFire();
  void StartFireSpread();
  void WakeSpreader();
  void IgniteStartPositions();

  Data::Model::KovAppDataPath _dataPath = Data::Model::KovAppDataPath::Resources;
  Runtime::Vec3 _cellCount;
  float _fireSpreadPower = 0.4f;
  int _spreadInterval = 1000;     ///< Milliseconds.
  float _coolerStrength = 0.15f;  ///< Hit points per unit of an extinguisher's strength.
  Runtime::Ref<Runtime::Light> _fireLight;

  std::shared_ptr<Model::KovGridInfo> _grid;
  std::unique_ptr<KovFireSpreader> _spreader;
  Runtime::Vec3 _wind{0, 0.75f, 0};
  KovFireDisplay _display;
  Runtime::Routine _fireLoop;
  Runtime::Routine _smokeLoop;
};

}  // namespace Kovenza::Engine::Systems::FireSystem
