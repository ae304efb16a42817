#pragma once

#include <filesystem>
#include <optional>

#include "runtime/scene/Asset.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

/// Content that is missing or malformed. The message names the file and the place in it.
class ContentError : public Error {
 public:
  using Error::Error;
};

/// Assets and templates by path: "Templates/Box" is Templates/Box.template.json in the game's
/// content folder or, failing that, the framework's. Each is loaded once and then shared.
namespace Resources {

/// For the application's start: reads the project, and checks all of the game's content.
void Open(const std::filesystem::path& contentFolder);

Ref<Object> Load(std::string_view path, const TypeInfo& type);
std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& type);

/// An asset, a template (`SceneObject`) or a component of a template's root. Empty when there is
/// no such resource or it is no `T`.
template <class T>
Ref<T> Load(std::string_view path) {
  return Load(path, TypeOf<T>()).template As<T>();
}

/// Every `T` in a folder and below, in the order of their paths. The empty folder is all content.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& object : LoadAll(folder, TypeOf<T>())) found.push_back(object.As<T>());
  return found;
}

/// Where any other content file is, given its path with the extension: "Sounds/Fire.wav".
std::optional<std::filesystem::path> FindFile(std::string_view path);

}  // namespace Resources
}  // namespace Runtime
