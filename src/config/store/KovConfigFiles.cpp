/*
 * Moves an asset through its two forms on the way to and from disk: object to JSON text, and JSON
 * text to file bytes. The JSON writer chains the converter and the file writer, while
 * PopulateObjectAtPath reads the bytes itself and sends them through the reader's Decode and then
 * Populate. An option that a call leaves out is taken from the shared settings.
 */
#include "config/store/KovConfigFiles.h"

#include "config/store/TextEncoding.h"
#include "foundation/json/KovJson.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {
namespace {

namespace fs = std::filesystem;
using Model::KovJsonSerializerType;

// A kind that matches neither test leaves the target unchanged.
void Populate(std::string_view text, Runtime::Object& target, KovJsonSerializerType kind) {
  if (kind == KovJsonSerializerType::Engine) Runtime::Json::Read(text, target);
  if (kind == KovJsonSerializerType::Json) Json::KovJson::PopulateObject(text, target);
}

}  // namespace

std::string KovCustomAssetConfigLoadServiceConfigReader::Read(
    const fs::path& path, std::optional<bool> isBinary, const KovBinaryFormatter& formatter) const {
  return Decode(Runtime::Files::Read(path), isBinary, formatter);
}

std::string KovCustomAssetConfigLoadServiceConfigReader::Decode(
    std::string_view bytes, std::optional<bool> isBinary,
    const KovBinaryFormatter& formatter) const {
  // The argument of value_or is evaluated even when isBinary has a value, so Config must be set in
  // either case.
  return isBinary.value_or(Config->IsBinary()) ? formatter.Deserialize(bytes)
                                               : DecodeText(std::string(bytes));
}

void KovCustomAssetConfigLoadServiceConfigWriter::Write(const fs::path& path, std::string_view text,
                                                        std::optional<bool> isBinary,
                                                        const KovBinaryFormatter& formatter) const {
  // Plain text gets no byte-order mark here, so Decode will take it as UTF-8.
  Runtime::Files::Save(
      path, isBinary.value_or(Config->IsBinary()) ? formatter.Serialize(text) : std::string(text));
}

std::optional<std::string> KovCustomAssetConfigLoadServiceConfigJsonConverter::SerializeObject(
    const Runtime::Object& value, Kind kind) const {
  switch (kind.value_or(Config->GetJsonSerializerType())) {
    case KovJsonSerializerType::Engine:
      return Runtime::Json::Write(value);
    case KovJsonSerializerType::Json:
      return Json::KovJson::SerializeObject(value);
  }
  return std::nullopt;
}

void KovCustomAssetConfigLoadServiceConfigJsonConverter::PopulateObject(std::string_view text,
                                                                        Runtime::Object& target,
                                                                        Kind kind) const {
  Runtime::RunGuarded(
      &target, [&] { Populate(text, target, kind.value_or(Config->GetJsonSerializerType())); });
}

void KovCustomAssetConfigLoadServiceConfigJsonConverter::PopulateObjectAtPath(
    const fs::path& path, Runtime::Object& target, Kind kind) const {
  // Reading and applying have separate handlers because they fail differently: without bytes there
  // is nothing to set aside, whereas bytes that fail to apply are handed to KeepDamaged.
  std::optional<std::string> bytes;
  try {
    bytes = Runtime::Files::ReadIfPresent(path);
  } catch (const Runtime::FileError& error) {
    Runtime::Log::Error(target, "{}", error.what());
    return;
  }
  // An absent file is no error; the target keeps its values.
  if (!bytes) return;
  try {
    // Unwrapping, decoding and parsing share this handler. Members applied before a parse error
    // stay applied.
    Populate(ConfigReader.Decode(*bytes), target, kind.value_or(Config->GetJsonSerializerType()));
  } catch (const Runtime::Error& error) {
    Runtime::Files::KeepDamaged(path, *bytes, error.what());
  }
}

void KovCustomAssetConfigLoadServiceConfigJsonWriter::Write(
    const fs::path& path, const Runtime::Object& value, std::optional<bool> isBinary,
    const KovBinaryFormatter& formatter) const {
  const std::optional<std::string> text = JsonConverter.SerializeObject(value);
  // The check comes before the write, so an unknown serializer leaves an existing file as it was.
  if (!text) throw Runtime::Error("Cannot write {}: unknown JSON serializer", path.string());
  Writer.Write(path, *text, isBinary, formatter);
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
