/*
 * Finds, reads and writes grid files as JSON. The file info classes build the path; the reader
 * turns the text at that path into a grid and validates it before handing it out, and the writer
 * replaces the file with the grid's JSON.
 */
#include "fire/files/KovGridInfoJson.h"

#include "runtime/Application.h"
#include "runtime/core/Files.h"
#include "runtime/reflection/Json.h"

namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json {

using Model::KovGridInfo;
using std::filesystem::path;

namespace {

// A reader made without a location can still read text, but its `Read()` ends here.
path GetPathOf(const IKovGridInfoFileInfo* fileInfo) {
  if (!fileInfo) throw Runtime::Error("Invalid data: the grid file has no location");
  return fileInfo->GetFullPath();
}

}  // namespace

path KovDefaultGridInfoJsonFileInfo::GetFullDirectoryPath() const {
  return Runtime::Application::Current().GetDataFolder() / GetRootDirectoryName() /
         GetDirectoryName();
}

path KovDefaultGridInfoJsonFileInfo::GetFullPath() const {
  return GetFullDirectoryPath() / (GetFileName() + GetFileNameExtension());
}

path KovResourcesGridInfoJsonFileInfo::GetFullDirectoryPath() const {
  return path(GetRootDirectoryName()) / GetDirectoryName();
}

// Neither data folder nor extension: "Barn" gives Data/GridInfos/Barn, a relative path.
path KovResourcesGridInfoJsonFileInfo::GetFullPath() const {
  return GetFullDirectoryPath() / GetFileName();
}

std::shared_ptr<KovGridInfo> KovGridInfoJsonReader::Read() const {
  const path file = GetPathOf(GetFileInfo());
  // Only a missing file gives null; one that is there but unusable throws.
  return std::filesystem::exists(file) ? ReadFile(file) : nullptr;
}

std::shared_ptr<KovGridInfo> KovGridInfoJsonReader::Read(std::string_view text) const {
  auto grid = std::make_shared<KovGridInfo>();
  Runtime::Json::Read(text, *grid);
  // Well-formed JSON may still hold arrays that do not fit the lengths.
  grid->Validate();
  return grid;
}

std::shared_ptr<KovGridInfo> KovGridInfoJsonReader::ReadFile(const path& file) const {
  // Outside the `try`, so an error in reading the file itself passes on unchanged.
  const std::string text = Runtime::Files::Read(file);
  try {
    return Read(text);
  } catch (const Runtime::Error& error) {
    throw Runtime::FileError("Cannot use the fire grid {}: {}", file.string(), error.what());
  }
}

void KovGridInfoJsonWriter::Write(const KovGridInfo& grid) const {
  Runtime::Files::Replace(GetPathOf(GetFileInfo()), Runtime::Json::Write(grid));
}

std::shared_ptr<KovGridInfo> Extensions::KovStringExt::ReadJsonGridInfoByFileName(
    std::string fileName) {
  auto location = std::make_shared<KovPersistentGridInfoJsonFileInfo>(std::move(fileName));
  return KovGridInfoJsonReader(std::move(location)).Read();
}

}  // namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json
