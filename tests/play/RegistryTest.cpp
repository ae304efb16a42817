/*
 * Registers the types of the runtime, the app, its services, the fire module and the runner
 * example, then checks them one by one. The first test compares names and declared base chains
 * across the whole list. The second loads a component from a small template, copies it and
 * compares the two as JSON.
 */
#include <set>

#include "app/AppModule.h"
#include "fire/FireModule.h"
#include "game/RunnerGame.h"
#include "runtime/RuntimeModule.h"
#include "runtime/content/Resources.h"
#include "runtime/reflection/Json.h"
#include "services/ServicesModule.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

void RegisterEverything(TypeRegistry& registry) {
  Kovenza::Casaloft::RegisterApp(registry);
  Kovenza::RegisterServices(registry);
  Kovenza::RegisterFire(registry);
  RunnerExample::Register(registry);
}

// The local registry is gone when this returns, so the type records pointed to must outlive it.
std::vector<const TypeInfo*> ListTypes() {
  TypeRegistry registry;
  RegisterRuntime(registry);
  RegisterEverything(registry);
  std::vector<const TypeInfo*> types;
  for (const Module& module : registry.GetModules()) {
    types.insert(types.end(), module.types.begin(), module.types.end());
  }
  return types;
}

TEST(Registry, EveryTypeIsListedOnceAndInheritsTheFieldsOfItsBases) {
  const std::vector<const TypeInfo*> types = ListTypes();
  std::set<std::string> names;
  std::set<const TypeInfo*> withOwnFields;
  for (const TypeInfo* type : types) {
    EXPECT_TRUE(names.insert(type->fullName).second) << type->fullName;
    for (const TypeInfo* level = type; level; level = level->base) {
      // A first member at depth 0 counts as the level's own field. Bases are walked as well, so
      // one that is not in the list itself is still collected.
      if (!level->members.empty() && level->members.front().depth == 0) withOwnFields.insert(level);
    }
  }
  for (const TypeInfo* type : types) {
    std::set<const TypeInfo*> unrelated = withOwnFields;
    // What remains are types with fields of their own that are not on this type's declared chain.
    // If the type can still be assigned to one of them, its registration left out that base.
    for (const TypeInfo* level = type; level; level = level->base) unrelated.erase(level);
    for (const TypeInfo* other : unrelated) {
      EXPECT_FALSE(type->IsAssignableTo(*other))
          << type->name << " lacks Base<" << other->name << ">()";
    }
  }
}

TEST(Registry, EveryComponentLoadsFromContentAndCopies) {
  for (const TypeInfo* type : ListTypes()) {
    if (type->isAbstract || *type == TypeOf<Transform>()) continue;
    if (!type->IsAssignableTo(TypeOf<Component>())) continue;
    SCOPED_TRACE(type->fullName);
    // The doubled braces come out as single ones, and the lone pair takes the type's full name.
    const std::string text = fmt::format(
        R"({{"active": false, "components": {{"{}": {{"enabled": false}}}}}})", type->fullName);
    try {
      TestApp app({.registerTypes = RegisterEverything, .files = {{"Thing.template.json", text}}});
      const auto original = Resources::Load<SceneObject>("Thing")->GetComponent(*type);
      EXPECT_EQ(Json::Write(*Instantiate(original)), Json::Write(*original));
    } catch (const ContentError& error) {
      // A class may insist on a field; it must then be the one that complains.
      EXPECT_FALSE(type->checks.empty()) << error.what();
    }
  }
}

}  // namespace
}  // namespace Testing
