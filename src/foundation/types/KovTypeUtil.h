#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Generator.h"
#include "runtime/reflection/TypeRegistry.h"

/// Queries over the registered types. Sequences are lazy and in registry order; names are compared
/// exactly. The "Cached" forms see the registry as it was at the first such query.
namespace Kovenza::Utils::KovTypeUtil {

using Types = Runtime::Generator<const Runtime::TypeInfo*>;
using Names = Runtime::Generator<std::string>;
/// The modules to look through.
using Domain = std::vector<const Runtime::Module*>;

namespace Detail {

Domain GetProgramDomain();
Types GetChildren(const Runtime::TypeInfo* parent, Domain domain);
Types Classes(Types types);
Names ShortNames(Types types);
Names FullNames(Types types);

}  // namespace Detail

/// The classes and interfaces that derive from `T` or implement it, abstract or not; never `T`.
template <class T>
Types GetChildrenTypes(Domain domain = Detail::GetProgramDomain()) {
  return Detail::GetChildren(&Runtime::TypeOf<T>(), std::move(domain));
}
template <class T>
Types GetTypes() {
  return GetChildrenTypes<T>();
}

/// The full names of `GetChildrenTypes`.
template <class T>
Names GetTypesAsString(Domain domain = Detail::GetProgramDomain()) {
  return Detail::FullNames(GetChildrenTypes<T>(std::move(domain)));
}

/// The short or the full names of `GetTypes`; the class lists leave out interfaces.
template <class T>
Names GetFilteredClassList() {
  return Detail::ShortNames(Detail::Classes(GetTypes<T>()));
}
template <class T>
Names GetFilteredClassListFull() {
  return Detail::FullNames(Detail::Classes(GetTypes<T>()));
}
template <class T>
Names GetFilteredTypeList() {
  return Detail::ShortNames(GetTypes<T>());
}
template <class T>
Names GetFilteredTypeListFull() {
  return GetTypesAsString<T>();
}

Types GetAllTypes();

/// The types that have a namespace which begins with `nameSpace`, or with that of `type`.
Types GetTypesUnderNamespace(std::string nameSpace);
Types GetTypesUnderNamespace(const Runtime::TypeInfo& type);
Types GetTypesUnderNamespaceCached(std::string nameSpace);
Types GetTypesUnderNamespaceCached(const Runtime::TypeInfo& type);

/// The first type of this name, or null.
const Runtime::TypeInfo* GetType(std::string_view fullName);
const Runtime::TypeInfo* GetTypeCached(std::string_view fullName);
const Runtime::TypeInfo* GetTypeWithName(std::string_view name);
const Runtime::TypeInfo* GetTypeWithNameCached(std::string_view name);

}  // namespace Kovenza::Utils::KovTypeUtil

namespace Kovenza::Extensions::KovTypeExt {

/// By class inheritance: an implemented interface does not count.
bool IsTypeOrSubclassOf(const Runtime::TypeInfo& src, const Runtime::TypeInfo& type);

/// Every type that is not abstract in the module that lists `type`, related to it or not.
Utils::KovTypeUtil::Types GetConcreteTypes(const Runtime::TypeInfo& type);
/// Those of them that derive from `type`.
Utils::KovTypeUtil::Types GetConcreteTypesSubclassOf(const Runtime::TypeInfo& type);

}  // namespace Kovenza::Extensions::KovTypeExt
