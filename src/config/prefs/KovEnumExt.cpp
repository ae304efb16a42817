/*
 * Reads a stored record whose class is known only by its `TypeInfo`: the type constructs a plain
 * object, and the JSON then fills it.
 */
#include "config/prefs/KovEnumExt.h"

namespace Kovenza::Engine::Data::Extensions::KovEnumExt {

std::shared_ptr<void> GetObject(const Key& member, const Runtime::TypeInfo& type) {
  const std::string text = GetString(member);
  if (text.empty()) return nullptr;
  std::shared_ptr<void> object = type.ConstructPlain();
  Runtime::Json::ReadRecord(text, type, object.get(), Json::KovJson::GetDefaultContract());
  return object;
}

}  // namespace Kovenza::Engine::Data::Extensions::KovEnumExt
