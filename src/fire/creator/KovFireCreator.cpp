/*
 * Turns the meshes below an object into a grid of cells and runs a fire over it. OnStart schedules
 * SimulateFire, which captures the meshes and then either reads a stored grid that fits them or
 * has a new one generated; both ways lead to StartFire. From there, timers wake the spreader and
 * show flames, smoke and sound. They all work on the grid that damage, ignition and cooling use,
 * and those operations check for it first because it is null until one of the two ways has set it.
 */
#include "fire/creator/KovFireCreator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "fire/files/KovGridInfoJson.h"
#include "fire/grid/KovMeshGridExtractor.h"
#include "fire/spread/KovFireSpreader.h"
#include "fire/tools/KovFireExtinguish.h"
#include "fire/tools/KovFireStartPositionSetter.h"
#include "foundation/events/KovMessageBus.h"
#include "runtime/async/Timers.h"
#include "runtime/async/Workers.h"
#include "runtime/content/Resources.h"
#include "runtime/content/Scenes.h"
#include "runtime/core/Log.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Systems::FireSystem {

using Data::Model::KovAppDataPath;
using Extinguish::Events::KovFireExtinguishHitEvent;
using Model::KovGridInfo;
using MeshData = KovMeshGridExtractor::MeshData;
using Runtime::Ref;
using Runtime::Vec3;
namespace Json = Serialization::Json;

namespace {

constexpr double StartDelaySeconds = 1;
constexpr double FireEmitSeconds = 0.25;
constexpr double SmokeEmitSeconds = 1;
constexpr double AudioUpdateSeconds = 1;

// The reach of the damage: a cell at this distance or farther adds nothing.
constexpr float MinDamageDistance = 5;
constexpr int CoolingRangeCells = 7;
constexpr int StartRangeCells = 1;

// The object must be active, but whether the renderer itself is enabled is not asked. The mesh is
// tested before its vertices and triangles are read.
bool IsUsable(const Runtime::MeshRenderer& renderer) {
  return renderer.GetSceneObject().IsActive() && renderer.GetSharedMaterial() && renderer.mesh &&
         !renderer.mesh->GetVertices().empty() && !renderer.mesh->GetTriangles().empty();
}

// A collider of any shape that is already there is kept.
void RequireCollider(const Runtime::MeshRenderer& renderer) {
  if (renderer.GetComponent<Runtime::Collider>()) return;
  renderer.GetSceneObject().AddComponent<Runtime::MeshCollider>()->SetMesh(renderer.mesh);
}

/// The names from the scene's root down to the object, in characters that are safe in a file name.
std::string DescribePlace(const Runtime::Component& component) {
  std::vector<std::string> names;
  for (Ref<Runtime::Transform> at = &component.GetTransform(); at; at = at->GetParent()) {
    std::string name = at->GetSceneObject().GetName();
    for (char& c : name) {
      // Dots inside a name are replaced too, so a dot in the result always separates two levels:
      // "Room 1" below "House" gives "House.Room_1". The cast matters because isalnum is undefined
      // for negative values.
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    }
    names.push_back(std::move(name));
  }
  std::ranges::reverse(names);
  return fmt::format("{}", fmt::join(names, "."));
}

void PlaceAt(KovGridInfo& grid, Vec3 origin) {
  grid.referencePoint = origin;
  grid.pivotPoint = origin;
}

}  // namespace

void KovFireCreator::Describe(Runtime::TypeBuilder<KovFireCreator>& type) {
  type.Field("dataPath", &KovFireCreator::_dataPath)
      .Field("cellCount", &KovFireCreator::_cellCount)
      .Field("fireSpreadPower", &KovFireCreator::_fireSpreadPower)
      .Field("spreadInterval", &KovFireCreator::_spreadInterval)
      .Field("coolerStrength", &KovFireCreator::_coolerStrength)
      .Field("fireLight", &KovFireCreator::_fireLight);
}

// Defined here, where KovFireSpreader is complete: the header merely declares it, and the
// unique_ptr member needs the full type to delete it.
KovFireCreator::KovFireCreator() = default;
KovFireCreator::~KovFireCreator() = default;

bool KovFireCreator::IsFireExtinguished() const {
  // Also false before there is a spreader, so false does not prove that anything burns.
  return _spreader && _spreader->IsFireExtinguished();
}

float KovFireCreator::GetDamage(Vec3 position) const {
  if (!_grid) return 0;
  const Vec3 origin = GetTransform().GetPosition();
  float sum = 0;
  for (const int index : _grid->flammableIndexes) {
    const float hitPoint = _grid->hitPoint[index];
    // Burning cells are those below zero; a cell at exactly zero does no harm.
    if (hitPoint >= 0) continue;
    const float distance = glm::distance(position, origin + _grid->GetCachedPositionAt(index));
    if (distance < MinDamageDistance) {
      // The weight falls linearly with distance. A cell at -2 that is 1 unit away adds (5 - 1) *
      // -2 / 5 = -1.6. All terms are negative, and the sign is dropped at the end.
      sum += (MinDamageDistance - distance) * hitPoint / MinDamageDistance;
    }
  }
  return std::abs(sum);
}

void KovFireCreator::StartFireAtWorldPosition(Vec3 position, int range) {
  if (!_grid) return;
  _grid->FireLocalPosition(ConvertWorldToLocalPosition(position), range);
  _grid->isFireStarted = true;
}

void KovFireCreator::CoolWorldPosition(Vec3 position, float amount) {
  if (!_grid) return;
  // The grid's method gets the converted position, just as FireLocalPosition does, whatever its
  // name suggests.
  _grid->CoolWorldPosition(ConvertWorldToLocalPosition(position), amount, CoolingRangeCells);
}

void KovFireCreator::StopFire() {
  // Resets every cell, flammable or not.
  if (_grid) std::ranges::fill(_grid->hitPoint, KovGridInfo::HitPointTreshold);
}

Vec3 KovFireCreator::ConvertWorldToLocalPosition(Vec3 position) const {
  const Runtime::Transform& transform = GetTransform();
  // InverseTransformPoint removes both the creator's position and its turn, and the rotation puts
  // the turn back, so the grid's axes stay parallel to the world's. For a creator at (10, 0, 0)
  // turned by 90 degrees, the world position (12, 0, 0) becomes (2, 0, 0). This is why GetDamage
  // can simply add the origin to a cell's position.
  return Runtime::AngleAxis(transform.GetLocalEulerAngles().y, Runtime::Axis::Up) *
         transform.InverseTransformPoint(position);
}

void KovFireCreator::OnCreate() { _display.CreateSound(); }

void KovFireCreator::OnStart() {
  // Hits can arrive before the grid exists; CoolWorldPosition then ignores them. At the default
  // cooler strength, a hit of strength 10 restores 1.5 hit points at its centre.
  Reactive::Engine::KovMessageBus::OnEvent<KovFireExtinguishHitEvent>().Subscribe(
      this, [this](const KovFireExtinguishHitEvent& hit) {
        CoolWorldPosition(hit.Position, hit.Strength * _coolerStrength);
      });
  Runtime::After<&KovFireCreator::SimulateFire>(this, StartDelaySeconds);
}

void KovFireCreator::OnDisable() {
  // Just the flame and smoke timers are stopped here. Those for sound and spreading are not kept
  // in a member.
  _fireLoop.Stop();
  _smokeLoop.Stop();
}

void KovFireCreator::OnDestroy() {
  _display.End();
  OnGridCreated.Clear();
  _spreader.reset();
}

void KovFireCreator::SimulateFire() {
  Meshes meshes = FindUsableMeshes();
  if (meshes.empty()) {
    Runtime::Log::Error(
        *this,
        "Fire creator can't find meshRenderers for grid extraction. MeshRenderer component can be "
        "disabled but sceneobjects must be active to include mesh for grid extraction.");
    return;
  }
  for (const auto& mesh : meshes) RequireCollider(*mesh);
  // The display needs the renderers now, because the list is moved into the extractor below.
  _display.SetBurnMaterial(meshes);
  _display.InitParticleSystems(GetTransform(), _fireLight);

  // A previous grid is dropped first, so operations on the fire do nothing while a new one is
  // being built.
  _grid = nullptr;
  std::vector<MeshData> copies =
      KovMeshGridExtractor(std::move(meshes)).CaptureMeshes(GetTransform());
  const Location location = LocateGridFile();
  // ReadGrid merely looks at the copies to test the fit, which leaves them available to be moved
  // into the build if it returns null.
  if (auto grid = ReadGrid(location, copies)) {
    OnGridInfoFound(std::move(grid));
  } else {
    OnGridInfoNotFound(location, std::move(copies));
  }
}

auto KovFireCreator::FindUsableMeshes() const -> Meshes {
  Meshes meshes = GetComponentsInChildren<Runtime::MeshRenderer>();
  std::erase_if(meshes, [](const auto& mesh) { return !IsUsable(*mesh); });
  return meshes;
}

// Each creator replays the naming of all creators in the order found, until it reaches itself. In
// a scene "Yard" the first gets "Yard", one at Shed/Stove gets "Yard-Shed.Stove", and another at
// the same place "Yard-Shed.Stove-2". The names agree between creators as long as the search keeps
// its order. Inactive ones are included, so switching one off does not shift the names of the
// rest.
std::string KovFireCreator::GetGridFileName() const {
  const std::string& scene = Runtime::Scenes::Current().GetActive().name;
  std::set<std::string> taken;
  for (const auto& creator : Runtime::FindAll<KovFireCreator>(Runtime::Inactive::Include)) {
    const std::string wanted =
        taken.empty() ? scene : fmt::format("{}-{}", scene, DescribePlace(*creator));
    std::string name = wanted;
    for (int copy = 2; taken.contains(name); ++copy) name = fmt::format("{}-{}", wanted, copy);
    if (creator.Get() == this) return name;
    taken.insert(std::move(name));
  }
  // Reached when the search does not list this creator.
  return scene;
}

auto KovFireCreator::LocateGridFile() const -> Location {
  std::string name = GetGridFileName();
  switch (_dataPath) {
    case KovAppDataPath::Resources:
      return std::make_shared<Json::KovResourcesGridInfoJsonFileInfo>(std::move(name));
    case KovAppDataPath::PersistentDataPath:
      return std::make_shared<Json::KovPersistentGridInfoJsonFileInfo>(std::move(name));
    default:
      return std::make_shared<Json::KovDefaultGridInfoJsonFileInfo>(std::move(name));
  }
}

std::shared_ptr<KovGridInfo> KovFireCreator::ReadGrid(const Location& location,
                                                      std::span<const MeshData> meshes) const {
  const Json::KovGridInfoJsonReader reader(location);
  const std::string path = location->GetFullPath().string();
  std::shared_ptr<KovGridInfo> grid;
  // Resource grids are looked up by path and extension first; if there is no such file, the grid
  // stays null and gets built.
  if (_dataPath != KovAppDataPath::Resources) {
    grid = reader.Read();
  } else if (const auto file =
                 Runtime::Resources::FindFile(path + location->GetFileNameExtension())) {
    grid = reader.ReadFile(*file);
  }

  // A grid that does not fit is treated like a missing one. The rebuilt grid is then written to
  // the same location.
  if (grid && !KovMeshGridExtractor::Fits(*grid, meshes)) {
    Runtime::Log::Warning("The fire grid {} is of other meshes than {}'s: it is built anew", path,
                          GetSceneObject().GetName());
    return nullptr;
  }
  return grid;
}

void KovFireCreator::OnGridInfoFound(std::shared_ptr<KovGridInfo> grid) {
  PlaceAt(*grid, GetTransform().GetPosition());
  // The set is refilled from the index list, so both hold the same cells.
  grid->flammableIndexesHashSet = {grid->flammableIndexes.begin(), grid->flammableIndexes.end()};
  _grid = std::move(grid);
  StartFire();
}

void KovFireCreator::OnGridInfoNotFound(const Location& location, std::vector<MeshData> meshes) {
  // The callback holds a reference it can test, since the creator may be destroyed during the
  // build. The origin is the position at the time the meshes were captured, not when the build
  // ends.
  const auto handleBuilt = [creator = Ref(this), location, origin = GetTransform().GetPosition()](
                               std::shared_ptr<KovGridInfo> grid) {
    // The next run is spared the build even if the creator is gone.
    Json::KovGridInfoJsonWriter(location).Write(*grid);
    if (!creator) return;
    // The grid has been written by now, and OnGridInfoFound sets the origin itself for a grid that
    // comes from a file.
    PlaceAt(*grid, origin);
    creator->_grid = std::move(grid);
    Runtime::After<&KovFireCreator::StartFire>(creator.Get(), 0);
  };
  KovMeshGridExtractor::GenerateGridAsync(std::move(meshes), handleBuilt);
}

void KovFireCreator::StartFire() {
  // The start positions are ignited in here, so the first flames, smoke and sound below already
  // reflect them.
  StartFireSpread();

  const auto loop = [this](double seconds, auto show) {
    const auto step = [this, show] {
      // Grid and position are fetched anew at each step, so a grid replaced through SetGrid or a
      // moved creator is picked up.
      if (_grid) (_display.*show)(*_grid, GetTransform().GetPosition());
    };
    step();
    return Runtime::Every(this, seconds, step);
  };
  _fireLoop = loop(FireEmitSeconds, &KovFireDisplay::VisualizeFire);
  _smokeLoop = loop(SmokeEmitSeconds, &KovFireDisplay::VisualizeSmoke);
  loop(AudioUpdateSeconds, &KovFireDisplay::AudioUpdate);
}

void KovFireCreator::StartFireSpread() {
  _spreader = std::make_unique<KovFireSpreader>(_grid);
  // The strength is set before the spreader starts.
  _spreader->HitDelta = _fireSpreadPower;
  _spreader->Start();
  // The interval is in milliseconds and the timer counts in seconds, so 1000 wakes the spreader
  // once a second. WakeSpreader passes the milliseconds on unchanged.
  Runtime::Every<&KovFireCreator::WakeSpreader>(this, _spreadInterval / 1000.0);

  IgniteStartPositions();
  // Delayed so that listeners run after StartFire has returned, when the display loops are in
  // place.
  Runtime::After(this, 0, [this] { OnGridCreated.Emit(); });
}

void KovFireCreator::WakeSpreader() {
  _spreader->Update(_wind, static_cast<float>(_spreadInterval));
  // Where workers are awaited, the wake does not return until the spreader is idle.
  if (Runtime::Workers::Current().areAwaited) _spreader->WaitUntilIdle();
}

void KovFireCreator::IgniteStartPositions() {
  const auto setters = GetComponentsInChildren<Initialization::IKovFireStartPositionSetter>();
  for (const auto& setter : setters) {
    // Execute must come before the position is asked for. Without setters nothing is ignited here
    // and no sound is played.
    setter->Execute();
    StartFireAtWorldPosition(setter->GetFireStartPosition(), StartRangeCells);
  }
  if (!setters.empty()) _display.PlaySound();
}

}  // namespace Kovenza::Engine::Systems::FireSystem
