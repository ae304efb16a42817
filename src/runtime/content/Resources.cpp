/*
 * Opens the game's content and finds resources in it by path, class or folder. Open sets up the
 * project and then the index, which the checks and the lookups depend on. Loading itself is left
 * to ResourceLibrary, whose result is narrowed to the wanted class.
 */
#include "runtime/content/Resources.h"

#include "runtime/content/ContentReader.h"
#include "runtime/content/Project.h"
#include "runtime/content/ResourceLibrary.h"
#include "runtime/core/Files.h"

namespace Runtime::Resources {

void Open(const std::filesystem::path& contentFolder) {
  const Project& project = Project::Open(contentFolder);
  ContentIndex& index = ContentIndex::Current();
  index.Open(contentFolder, Files::GetInstalledFolder("framework"));
  // The project file is opened again only to give a missing scene its place in the error, under
  // "scenes".
  ContentFile(contentFolder / Project::FileName).At("scenes", [&] {
    for (const std::string& path : project.scenes) index.Get(path, ContentKind::Scene);
  });
  ResourceLibrary::CheckAllContent();
}

Ref<Object> Load(std::string_view path, const TypeInfo& type) {
  return Narrow(ResourceLibrary::Current().Load(path), type);
}

std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& type) {
  std::string prefix(folder);
  // The slash keeps "Sounds" from matching "SoundsOld/Fire".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  const bool wantsAssets = type.IsAssignableTo(TypeOf<Asset>());

  // Only what can match is loaded, since being in memory matters to some assets.
  std::vector<Ref<Object>> found;
  for (const auto& [path, entry] : ContentIndex::Current().GetEntries()) {
    if (!path.starts_with(prefix)) continue;
    // An asset's class is read from its file without loading it. Other entries are tried unless an
    // asset class is wanted; a scene among them yields nothing from the library and is left out.
    const bool mayMatch = entry.kind == ContentKind::Asset
                              ? ResourceLibrary::GetAssetType(entry.file).IsAssignableTo(type)
                              : !wantsAssets;
    if (const Ref<Object> resource = mayMatch ? Load(path, type) : nullptr)
      found.push_back(resource);
  }
  return found;
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
  return ContentIndex::Current().FindFile(path);
}

}  // namespace Runtime::Resources
