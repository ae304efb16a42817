#pragma once

#include <vector>

#include "runtime/reflection/Json.h"

namespace Kovenza::Json::Engine::Serialization {

/// The member rules of everything the framework stores as JSON. It has no state, so any thread may
/// use one. By the `Mark`s of a type's `Describe`, these members are stored, in this order:
///
/// 1. Fields, then properties, that are `Public` or `JsonMember`. Among each, the type's own come
///    first, then the inherited public and protected ones, then the private ones of its bases.
/// 2. The remaining `Editable` fields, then properties, except the private ones of its bases.
///
/// `JsonIgnore` members and `Transient` fields are left out. The key is the member's name, or
/// "<Name>k__BackingField" for a `Backing` field. A data asset is stored in place.
class KovEngineTypeContractResolver : public Runtime::JsonContract {
 public:
  std::vector<Runtime::JsonProperty> GetProperties(const Runtime::TypeInfo& type) const override;
  bool Embeds(const Runtime::TypeInfo& type) const override;
  Runtime::Ref<Runtime::Object> CreateObject(const Runtime::TypeInfo& type) const override;

 protected:
  virtual std::vector<const Runtime::Member*> GetSerializableMembers(
      const Runtime::TypeInfo& type) const;
  /// The key of `member`, and whether it is written and read.
  virtual Runtime::JsonProperty CreateProperty(const Runtime::Member& member) const;
};

}  // namespace Kovenza::Json::Engine::Serialization
