/*
 * Answers type queries by chaining lazy generators: a walk yields types, Where filters them and
 * NamesOf turns them into strings. Plain queries walk the registry's modules afresh, while the
 * cached ones walk one shared list. The single-type lookups instead consume a walk at once and
 * stop at the first match. Because a sequence does its work only as it is read, whatever its
 * filters refer to must live until then.
 */
#include "foundation/types/KovTypeUtil.h"

#include <algorithm>
#include <functional>

#include "runtime/core/Context.h"

namespace Kovenza {
namespace {

using Runtime::TypeInfo;
using Utils::KovTypeUtil::Domain;
using Utils::KovTypeUtil::Names;
using Utils::KovTypeUtil::Types;

using NameKind = std::string TypeInfo::*;

// Building the cache drains a full walk into the vector, so types registered afterwards appear
// only in the uncached queries.
struct TypeCache {
  std::vector<const TypeInfo*> types = Utils::KovTypeUtil::GetAllTypes().ToVector();
};

// The domain is taken by value so that it lives in the coroutine's frame. The body runs after the
// caller has returned, when a reference to a caller's local would dangle. Where and NamesOf own
// their sequences for the same reason.
Types Walk(Domain domain) {
  for (const Runtime::Module* module : domain) {
    for (const TypeInfo* type : module->types) co_yield type;
  }
}

Types WalkCache() {
  for (const TypeInfo* type : Runtime::Shared<TypeCache>().types) co_yield type;
}

Types Where(Types types, std::function<bool(const TypeInfo&)> isWanted) {
  for (const TypeInfo* type : types) {
    if (isWanted(*type)) co_yield type;
  }
}

Names NamesOf(Types types, NameKind kind) {
  for (const TypeInfo* type : types) co_yield type->*kind;
}

// The prefix is compared as plain text, so "Game.Kit" also matches "Game.Kitchen". The test for an
// empty namespace matters when the prefix is empty too: it keeps out types without a namespace,
// which starts_with would accept.
Types UnderNamespace(Types types, std::string prefix) {
  return Where(std::move(types), [prefix = std::move(prefix)](const TypeInfo& type) {
    return !type.nameSpace.empty() && type.nameSpace.starts_with(prefix);
  });
}

// Not a coroutine: the search ends before it returns, so a view of the caller's name is enough.
const TypeInfo* FirstNamed(Types types, NameKind kind, std::string_view name) {
  for (const TypeInfo* type : types) {
    if (type->*kind == name) return type;
  }
  return nullptr;
}

}  // namespace

namespace Utils::KovTypeUtil {

Domain Detail::GetProgramDomain() {
  Domain domain;
  // The loop variable must stay a reference, since its address is stored; a copy would be gone
  // after each pass.
  for (const auto& module : Runtime::TypeRegistry::Current().GetModules()) {
    domain.push_back(&module);
  }
  return domain;
}

Types Detail::GetChildren(const TypeInfo* parent, Domain domain) {
  return Where(Walk(std::move(domain)), [parent](const TypeInfo& type) {
    return type != *parent && type.IsAssignableTo(*parent);
  });
}

Types Detail::Classes(Types types) {
  return Where(std::move(types), [](const TypeInfo& type) { return !type.isInterface; });
}

Names Detail::ShortNames(Types types) { return NamesOf(std::move(types), &TypeInfo::name); }

Names Detail::FullNames(Types types) { return NamesOf(std::move(types), &TypeInfo::fullName); }

Types GetAllTypes() { return Walk(Detail::GetProgramDomain()); }

Types GetTypesUnderNamespace(std::string nameSpace) {
  return UnderNamespace(GetAllTypes(), std::move(nameSpace));
}

// A type without a namespace gives an empty prefix, and so every type that has a namespace.
Types GetTypesUnderNamespace(const TypeInfo& type) {
  return GetTypesUnderNamespace(type.nameSpace);
}

Types GetTypesUnderNamespaceCached(std::string nameSpace) {
  return UnderNamespace(WalkCache(), std::move(nameSpace));
}

Types GetTypesUnderNamespaceCached(const TypeInfo& type) {
  return GetTypesUnderNamespaceCached(type.nameSpace);
}

const TypeInfo* GetType(std::string_view fullName) {
  return FirstNamed(GetAllTypes(), &TypeInfo::fullName, fullName);
}

const TypeInfo* GetTypeCached(std::string_view fullName) {
  return FirstNamed(WalkCache(), &TypeInfo::fullName, fullName);
}

const TypeInfo* GetTypeWithName(std::string_view name) {
  return FirstNamed(GetAllTypes(), &TypeInfo::name, name);
}

const TypeInfo* GetTypeWithNameCached(std::string_view name) {
  return FirstNamed(WalkCache(), &TypeInfo::name, name);
}

}  // namespace Utils::KovTypeUtil

namespace Extensions::KovTypeExt {

// For an interface only the type itself passes, because IsAssignableTo would also accept classes
// that implement it.
bool IsTypeOrSubclassOf(const TypeInfo& src, const TypeInfo& type) {
  return src == type || (!type.isInterface && src.IsAssignableTo(type));
}

Types GetConcreteTypes(const TypeInfo& type) {
  Domain domain = Utils::KovTypeUtil::Detail::GetProgramDomain();
  // Modules are kept if they list this very object, compared by address. If none does, the
  // sequence is empty.
  std::erase_if(domain, [&](const Runtime::Module* module) {
    return std::ranges::count(module->types, &type) == 0;
  });
  return Where(Walk(std::move(domain)), [](const TypeInfo& other) { return !other.isAbstract; });
}

Types GetConcreteTypesSubclassOf(const TypeInfo& type) {
  // The filter holds `type` by reference, so it must outlive the sequence. For an interface
  // nothing is left: IsTypeOrSubclassOf accepts only the interface itself, which the first test
  // removes.
  return Where(GetConcreteTypes(type), [&type](const TypeInfo& other) {
    return other != type && IsTypeOrSubclassOf(other, type);
  });
}

}  // namespace Extensions::KovTypeExt
}  // namespace Kovenza
