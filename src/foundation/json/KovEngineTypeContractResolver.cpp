/*
 * Turns a type's member list into JSON properties. `GetCandidates` sorts the members and drops
 * hidden ones, `GetSerializableMembers` picks two groups from what is left, and `CreateProperty`
 * settles key, writing and reading for each pick. Pointers into `type.members` are passed along
 * and end up in the result, so the `TypeInfo` must outlive the properties.
 */
#include "foundation/json/KovEngineTypeContractResolver.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "runtime/scene/Asset.h"

namespace Kovenza::Json::Engine::Serialization {
namespace {

using Runtime::Mark;
using Runtime::Member;

bool IsPrivateToBase(const Member& member) {
  return member.depth > 0 && !member.Has(Mark::Public) && !member.Has(Mark::Protected);
}

bool IsAlwaysStored(const Member* member) {
  return member->Has(Mark::Public) || member->Has(Mark::JsonMember);
}

bool IsStoredAsEditable(const Member* member) {
  return !IsAlwaysStored(member) && member->Has(Mark::Editable) && !IsPrivateToBase(*member);
}

/// All members in storing order, without those hidden by an earlier one of the same key.
std::vector<const Member*> GetCandidates(const Runtime::TypeInfo& type) {
  std::vector<const Member*> ordered;
  ordered.reserve(type.members.size());
  for (const Member& member : type.members) ordered.push_back(&member);
  // False sorts before true, so fields precede properties, and within each the private members of
  // bases come last.
  std::ranges::sort(ordered, {}, [](const Member* member) {
    // Ties go by address, which is the order of `type.members`.
    return std::tuple(member->isProperty, IsPrivateToBase(*member), member);
  });

  std::vector<const Member*> candidates;
  for (const Member* member : ordered) {
    // The first in order wins, whatever its marks: an unmarked field `hp` drops a `Public`
    // property `hp`, and then neither is stored. A `Backing` field and its property share a name
    // but not a key, so both stay.
    const auto hidesIt = [member](const Member* other) {
      return other->name == member->name && other->Has(Mark::Backing) == member->Has(Mark::Backing);
    };
    if (std::ranges::none_of(candidates, hidesIt)) candidates.push_back(member);
  }
  return candidates;
}

}  // namespace

std::vector<Runtime::JsonProperty> KovEngineTypeContractResolver::GetProperties(
    const Runtime::TypeInfo& type) const {
  std::vector<Runtime::JsonProperty> properties;
  for (const Member* member : GetSerializableMembers(type)) {
    properties.push_back(CreateProperty(*member));
  }
  return properties;
}

bool KovEngineTypeContractResolver::Embeds(const Runtime::TypeInfo& type) const {
  return type.IsAssignableTo(Runtime::TypeOf<Runtime::Asset>());
}

Runtime::Ref<Runtime::Object> KovEngineTypeContractResolver::CreateObject(
    const Runtime::TypeInfo& type) const {
  return Runtime::CreateAsset(type);
}

std::vector<const Member*> KovEngineTypeContractResolver::GetSerializableMembers(
    const Runtime::TypeInfo& type) const {
  const std::vector<const Member*> candidates = GetCandidates(type);
  std::vector<const Member*> members;
  std::ranges::copy_if(candidates, std::back_inserter(members), IsAlwaysStored);
  // `IsStoredAsEditable` refuses what the first pass took, so no member is added twice.
  std::ranges::copy_if(candidates, std::back_inserter(members), IsStoredAsEditable);
  return members;
}

Runtime::JsonProperty KovEngineTypeContractResolver::CreateProperty(const Member& member) const {
  const bool isIgnored =
      member.Has(Mark::JsonIgnore) || (!member.isProperty && member.Has(Mark::Transient));
  const bool isOpened = member.Has(Mark::JsonMember) || member.Has(Mark::Editable);
  // A `ReadOnly` member with a setter is read only if it is also `JsonMember` or `Editable`;
  // without a setter it is just written.
  const bool canSet = member.hasSetter && (isOpened || !member.Has(Mark::ReadOnly));
  return {.key = member.Has(Mark::Backing) ? "<" + member.name + ">k__BackingField" : member.name,
          .member = &member,
          .isWritten = !isIgnored,
          .isRead = !isIgnored && canSet};
}

}  // namespace Kovenza::Json::Engine::Serialization
