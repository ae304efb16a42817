/*
 * Reads the project file into a Project and answers questions about its layers. Read fills the
 * record through the reflected fields of Describe, whose check makes sure that each layer named in
 * the contacts exists. GetContactMask relies on that check when it looks the names up again.
 */
#include "runtime/content/Project.h"

#include <algorithm>

#include "runtime/content/ContentIndex.h"
#include "runtime/content/ContentReader.h"
#include "runtime/core/Context.h"

namespace Runtime {
namespace {

constexpr std::string_view BuiltInLayers[] = {"Default", "TransparentFX", "IgnoreRaycast",
                                              "",        "Water",         "UI"};
// The empty entry counts too, so this is 6 and leaves 26 numbers for the game's own layers.
constexpr int FirstOwnLayer = std::size(BuiltInLayers);
constexpr int LayerCount = 32;

}  // namespace

void Project::Describe(TypeBuilder<Project>& type) {
  type.Field("name", &Project::name)
      .Field("company", &Project::company)
      .Field("version", &Project::version)
      .Field("identifier", &Project::identifier)
      .Field("scenes", &Project::scenes)
      .Field("layers", &Project::layers)
      .Field("contacts", &Project::contacts)
      .Check(&Project::CheckLayers);
}

const Project& Project::Current() { return Shared<Project>(); }

const Project& Project::Open(const std::filesystem::path& contentFolder) {
  // Read runs before the assignment, so a file that fails leaves the current project as it was.
  // References from Current stay valid and see the new values.
  return Shared<Project>() = Read(contentFolder);
}

Project Project::Read(const std::filesystem::path& contentFolder) {
  const ContentFile file(contentFolder / FileName);
  const JsonNode& root = file.GetRoot();
  Project project;
  file.At("", [&] { project = ContentReader().ReadAs<Project>(root); });
  return project;
}

std::optional<int> Project::FindLayer(std::string_view layerName) const {
  const auto builtIn = std::ranges::find(BuiltInLayers, layerName);
  // Without the test for an empty name, "" would find the unnamed layer 3. Built-in names win over
  // equal ones in `layers`.
  if (!layerName.empty() && builtIn != std::end(BuiltInLayers)) return builtIn - BuiltInLayers;
  const auto own = std::ranges::find(layers, layerName);
  // The second entry of `layers` is layer 7.
  if (own != layers.end()) return FirstOwnLayer + (own - layers.begin());
  return std::nullopt;
}

LayerMask Project::GetContactMask(int layer) const {
  LayerMask mask = LayerMask::Everything();
  for (const auto& [layerName, others] : contacts) {
    LayerMask allowed;
    for (const std::string& other : others) allowed.bits |= LayerMask::Of(*FindLayer(other)).bits;
    const int restricted = *FindLayer(layerName);
    // With "Water" (4) listing only "UI" (5), the mask of layer 4 shrinks to bit 5. The next line
    // is the other direction: layer 0 is not on the list and loses bit 4, while layer 5 keeps it.
    if (restricted == layer) mask.bits &= allowed.bits;
    if (!allowed.Contains(layer)) mask.bits &= ~LayerMask::Of(restricted).bits;
  }
  return mask;
}

void Project::CheckLayers() const {
  if (std::ssize(layers) > LayerCount - FirstOwnLayer) {
    throw Error("layers: there is room for {}", LayerCount - FirstOwnLayer);
  }
  const auto check = [this](const std::string& layerName) {
    if (!FindLayer(layerName)) throw Error("contacts: unknown layer '{}'", layerName);
  };
  for (const auto& [layerName, others] : contacts) {
    check(layerName);
    std::ranges::for_each(others, check);
  }
}

}  // namespace Runtime
