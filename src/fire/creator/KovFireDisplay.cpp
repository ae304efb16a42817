/*
 * Turns the state of a fire grid into particles, charred materials and sound. The setup methods
 * load templates and keep references; the visualizing methods read the grid anew on each call and
 * emit through whatever was loaded. Hit points decide the flames and the sound, smoke values and
 * the debts of border cells the smoke, and burn amounts the charring. `SetBurnMaterial` has to
 * come before `VisualizeFire`, which looks up a renderer for each mesh of the grid. `PlaySound`
 * starts the source that `AudioUpdate` only adjusts or stops.
 */
#include "fire/creator/KovFireDisplay.h"

#include <algorithm>

#include "runtime/audio/AudioSource.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Log.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/graphics/Texture.h"

namespace Kovenza::Engine::Systems::FireSystem {

using Model::KovGridInfo;
using Runtime::Material;
using Runtime::ParticleSystem;
using Runtime::Ref;
using Runtime::Vec3;
namespace Property = Runtime::MaterialProperty;

namespace {

constexpr std::string_view FireAudioPath = "FireSystem/Templates/FireAudio";
constexpr std::string_view FireEffectPath = "FireSystem/Templates/FireEffect";
constexpr std::string_view SmokeEffectPath = "FireSystem/Templates/SmokeEffect";
constexpr std::string_view BurnMaterialPath = "FireSystem/Materials/Burn";

constexpr std::string_view BumpMap = "_BumpMap";
/// A material whose mode is below this is opaque.
constexpr float FirstSeeThroughMode = 0.1f;

constexpr int MaxFlameLights = 150;
constexpr float FlameLightShare = 0.5f;

constexpr float CellsPerSoundStep = 500;
constexpr float BaseVolume = 0.5f, MaxExtraVolume = 0.5f;
constexpr float BasePitch = 0.9f, MaxExtraPitch = 0.3f;

// Null when the resource is missing, so results are tested before use.
template <class T>
Ref<T> InstantiateResource(std::string_view path, const Runtime::Placement& placement = {}) {
  const Ref<T> source = Runtime::Resources::Load<T>(path);
  return source ? Runtime::Instantiate(source, placement) : nullptr;
}

void CopyLook(const Material& from, Material& to) {
  for (const std::string_view name : {Property::MainTexture, BumpMap}) {
    if (!from.HasProperty(name)) continue;
    to.SetTexture(name, from.GetTexture(name));
    to.SetTextureScale(name, from.GetTextureScale(name));
  }
  to.SetColor(Property::MainColor, from.GetColor());
}

void Emit(const Ref<ParticleSystem>& effect, Vec3 position) {
  if (effect) effect->Emit(position);
}

// Zero already burns. Cells that cannot burn may hold 0 as well, so loops that ask this must go
// through `flammableIndexes`.
bool IsBurning(const KovGridInfo& grid, int index) { return grid.hitPoint[index] <= 0; }

}  // namespace

void KovFireDisplay::CreateSound() {
  _fireAudioSource = InstantiateResource<Runtime::AudioSource>(FireAudioPath);
}

void KovFireDisplay::SetBurnMaterial(std::vector<Ref<Runtime::MeshRenderer>> meshRenderers) {
  // Kept even when the burn material is missing, because `VisualizeFire` indexes this list with
  // `at`, which throws for a mesh without an entry.
  _meshRenderers = std::move(meshRenderers);
  const auto burn = Runtime::Resources::Load<Material>(BurnMaterialPath);
  if (!burn) return;

  for (const auto& renderer : _meshRenderers) {
    // One copy for each renderer: with a shared one, the burn amount of one mesh would char them
    // all.
    const Ref<Material> ownBurn = burn->Copy();
    std::vector<Ref<Material>> slots = renderer->GetSharedMaterials();
    for (Ref<Material>& slot : slots) {
      // Empty slots and see-through materials, those with a mode of 0.1 or more, stay as they are.
      if (!slot || slot->GetFloat(Property::Mode) >= FirstSeeThroughMode) continue;
      CopyLook(*slot, *ownBurn);
      slot = ownBurn;
    }
    renderer->SetMaterials(std::move(slots));
  }
}

void KovFireDisplay::InitParticleSystems(Runtime::Transform& parent,
                                         Ref<Runtime::Light> fireLight) {
  if (_fireEffect) return;
  _fireEffect = InstantiateResource<ParticleSystem>(FireEffectPath, {.parent = parent});
  if (!_fireEffect) {
    Runtime::Log::Error("Could not found fire effect template ");
    return;
  }
  _fireEffect->lights = {.isEnabled = true,
                         .light = std::move(fireLight),
                         .maxLights = MaxFlameLights,
                         .ratio = 1,
                         .intensityMultiplier = FlameLightShare};

  for (const Runtime::Transform* child : _fireEffect->GetTransform().GetChildren()) {
    _psSmoke = child->GetComponent<ParticleSystem>();
    if (!_psSmoke) break;
  }

  // Made without a parent, so that destroying the fire effect in `End` leaves this one alone.
  _smokeEffect = InstantiateResource<ParticleSystem>(SmokeEffectPath);
  if (!_smokeEffect) Runtime::Log::Error("Could not found smoke effect template ");
}

void KovFireDisplay::VisualizeFire(const KovGridInfo& grid, Vec3 origin) const {
  for (const int index : grid.flammableIndexes) {
    if (IsBurning(grid, index)) Emit(_fireEffect, origin + grid.GetCachedRandomPositionAt(index));
  }

  for (const auto& [mesh, cells] : grid.meshToNodeMapping) {
    const Ref<Runtime::MeshRenderer>& renderer = _meshRenderers.at(mesh);
    if (!renderer) continue;
    for (const Ref<Material>& material : renderer->GetMaterials()) {
      // Slots that kept their own material may lack this property.
      if (material && material->HasProperty(Property::BurnAmount)) {
        material->SetFloat(Property::BurnAmount, grid.meshBurnAmount[mesh]);
      }
    }
  }
}

void KovFireDisplay::VisualizeSmoke(KovGridInfo& grid, Vec3 origin) const {
  for (int index = 0; index < grid.GetCellCount(); ++index) {
    // Looking first spares most cells the cost of an exchange.
    const bool hasVented = grid.borderEmit[index] && grid.borderEmit[index].Exchange(false);
    // A cell that owed a puff goes on however little smoke it holds, and then emits from both
    // effects. Without a debt, smoke of exactly 1 still shows nothing.
    if (!hasVented && grid.smoke[index] <= KovGridInfo::SmokeEmitTreshold) continue;

    const Vec3 position = origin + grid.GetCachedRandomPositionAt(index);
    if (hasVented) Emit(_smokeEffect, position);
    Emit(_psSmoke, position);
  }
}

void KovFireDisplay::PlaySound() const {
  if (_fireAudioSource) _fireAudioSource->Play();
}

void KovFireDisplay::AudioUpdate(const KovGridInfo& grid, Vec3 origin) const {
  if (!_fireAudioSource) return;
  // A float, so that the divisions below keep their fractions. It counts exactly up to 2^24, which
  // is the `MaxCellCount` of a grid.
  float burningCells = 0;
  Vec3 sum;
  for (const int index : grid.flammableIndexes) {
    if (!IsBurning(grid, index)) continue;
    ++burningCells;
    sum += grid.GetCachedPositionAt(index);
  }
  // Leaving here also keeps the average below from dividing by zero.
  if (burningCells == 0) {
    _fireAudioSource->Stop();
    return;
  }

  // 100 burning cells give a size of 0.2, hence volume 0.7 and pitch 1.1. The pitch stops rising
  // at 150 cells, with 1.2, and the volume at 250, with 1.
  const float size = burningCells / CellsPerSoundStep;
  _fireAudioSource->GetTransform().SetPosition(origin + sum / burningCells);
  _fireAudioSource->volume = BaseVolume + std::min(size, MaxExtraVolume);
  _fireAudioSource->pitch = BasePitch + std::min(size, MaxExtraPitch);
}

void KovFireDisplay::End() const {
  if (_fireEffect) Runtime::Destroy(_fireEffect->GetSceneObject());
  if (_fireAudioSource) _fireAudioSource->Stop();
}

}  // namespace Kovenza::Engine::Systems::FireSystem
