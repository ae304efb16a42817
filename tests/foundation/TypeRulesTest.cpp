/*
 * Pins down which described members reach JSON, in what order and which may be read back, and how
 * type queries search the registered modules. Parent and Child describe fields under many flag
 * combinations, and the expected strings and values follow from those flags. TypeQueries registers
 * a small class tree in two modules, so that a query can be seen to cross a module border or stop
 * at it.
 */
#include "foundation/json/KovJson.h"
#include "foundation/types/KovTypeUtil.h"
#include "runtime/scene/Asset.h"
#include "support/TestApp.h"

namespace Zoo {

struct IAnimal {
  virtual ~IAnimal() = default;
};
struct IPet : IAnimal {};
struct Mammal : IAnimal {
  virtual void Feed() = 0;
};
struct Rock {};

namespace Cats {
struct Lion : Mammal {
  void Feed() override {}
};
}  // namespace Cats

}  // namespace Zoo

struct Stray : Zoo::Cats::Lion {};

namespace {

using namespace Kovenza::Json::KovJson;
using namespace Kovenza::Utils::KovTypeUtil;
using namespace Kovenza::Extensions::KovTypeExt;
using namespace Runtime;
using enum Mark;
using testing::ElementsAre;

struct Parent {
  static void Describe(TypeBuilder<Parent>& type) {
    // A Backing member goes by the key "<Saved>k__BackingField" in JSON, not by its plain name.
    type.Field("Saved", &Parent::saved, Editable | JsonMember | Backing)
        .Field("basePrivate", &Parent::shared, Editable)
        .Field("baseProtected", &Parent::shared, Editable | Protected)
        .Field("basePublic", &Parent::shared, Public)
        .Field("a", &Parent::shared, Public);
  }

  int saved = 5;
  // One value described under four names, so a change to it would betray that any of those keys
  // had been read.
  int shared = 6;
};

struct Child : Parent {
  static void Describe(TypeBuilder<Child>& type) {
    // The names differ from the C++ members on purpose: c and d each appear under several names
    // with different flags, and "a" hides the field of that name in Parent.
    type.Base<Parent>()
        .Property("d", [](const Child& child) { return child.d; })
        .Field("b", &Child::b, Editable | ReadOnly)
        .Field("c", &Child::c, None)
        .Field("a", &Child::a, Public)
        .Field("fixed", &Child::d, Public | ReadOnly)
        .Field("ignored", &Child::c, Editable | JsonIgnore)
        .Field("transient", &Child::c, Public | Transient);
  }

  int a = 1, b = 2, c = 3, d = 4;
};

struct Badge : Asset {
  static void Describe(TypeBuilder<Badge>& type) { type.Field("rank", &Badge::rank); }

  int rank = 0;
};

TEST(JsonMemberRules, ChooseAndOrderTheKeys) {
  const Testing::TestApp app;
  // Public fields come first, those of Child before those of Parent, then the JsonMember field and
  // the property, then the Editable ones. Parent's "a" gives way to Child's, so 6 is not written
  // under that key. Members marked None, JsonIgnore or Transient are missing, and so is the
  // Editable basePrivate.
  EXPECT_EQ(SerializeObject(Child()),
            R"({"a":1,"fixed":4,"basePublic":6,"<Saved>k__BackingField":5,"d":4,)"
            R"("b":2,"baseProtected":6})");
}

TEST(JsonMemberRules, ReadOnlyWhatMayBeSet) {
  const Testing::TestApp app;
  // "A" sets a, so case does not matter. ReadOnly does not stop the Editable b from taking 20, but
  // it does stop the Public "fixed", so d stays 4. The unknown key "x" is passed over without an
  // error.
  const auto child = DeserializeObject<Child>(
      R"({"A":10,"b":20,"c":0,"d":0,"fixed":0,"ignored":0,"transient":0,"basePrivate":0,"x":0,)"
      R"("<Saved>k__BackingField":50,"Saved":0})");
  ASSERT_TRUE(child);
  EXPECT_THAT((std::array{child->a, child->b, child->c, child->d, child->saved, child->shared}),
              ElementsAre(10, 20, 3, 4, 50, 6));
}

TEST(JsonMemberRules, CreateDataAssetsThroughTheRuntime) {
  const Testing::TestApp app;
  const std::string text = R"({"name":"","hideFlags":"None","rank":3})";
  const Ref<Badge> badge = DeserializeObject<Badge>(text);
  EXPECT_THAT(FindAssets<Badge>(), ElementsAre(badge));
  EXPECT_EQ(SerializeObject(badge), text);
}

class TypeQueries : public testing::Test {
 protected:
  static void Register(TypeRegistry& registry) {
    using namespace Zoo;
    registry.AddModule("Zoo")->Add<IAnimal, IPet, Mammal, Cats::Lion, Rock>();
    registry.AddModule("Street")->Add<Stray>();
  }
  static std::vector<std::string> NamesOf(Types types) {
    return Kovenza::Utils::KovTypeUtil::Detail::ShortNames(std::move(types)).ToVector();
  }

  Testing::TestApp app{{.registerTypes = Register}};
};

TEST_F(TypeQueries, FindWhatDerivesFromAType) {
  EXPECT_THAT(NamesOf(GetTypes<Zoo::IAnimal>()), ElementsAre("IPet", "Mammal", "Lion", "Stray"));
  // Unlike GetTypes, this leaves out IPet and gives full names, yet it keeps Mammal in spite of
  // its pure virtual function.
  EXPECT_THAT(GetFilteredClassListFull<Zoo::IAnimal>().ToVector(),
              ElementsAre("Zoo.Mammal", "Zoo.Cats.Lion", "Stray"));
  // The module added last is Street, so this domain holds Stray alone and the types in Zoo are not
  // searched.
  const Domain street{&TypeRegistry::Current().GetModules().back()};
  EXPECT_THAT(NamesOf(GetChildrenTypes<Zoo::IAnimal>(street)), ElementsAre("Stray"));

  EXPECT_TRUE(IsTypeOrSubclassOf(TypeOf<Stray>(), TypeOf<Zoo::Mammal>()));
  // Stray does derive from IAnimal, but an interface does not count as a base class here.
  EXPECT_FALSE(IsTypeOrSubclassOf(TypeOf<Stray>(), TypeOf<Zoo::IAnimal>()));
  // Searches the module that Mammal belongs to: Rock is listed though unrelated, and Stray is not,
  // as it lives in Street. The next query narrows the list to subclasses.
  EXPECT_THAT(NamesOf(GetConcreteTypes(TypeOf<Zoo::Mammal>())), ElementsAre("Lion", "Rock"));
  EXPECT_THAT(NamesOf(GetConcreteTypesSubclassOf(TypeOf<Zoo::Mammal>())), ElementsAre("Lion"));
}

TEST_F(TypeQueries, FindTypesByNameAndNamespace) {
  // The namespace is matched by its beginning, so "Zoo.C" reaches into Zoo.Cats.
  EXPECT_THAT(NamesOf(GetTypesUnderNamespace("Zoo.C")), ElementsAre("Lion"));
  EXPECT_THAT(NamesOf(GetTypesUnderNamespace("")), testing::Not(testing::Contains("Stray")));
  EXPECT_EQ(GetType("Zoo.Cats.Lion"), &TypeOf<Zoo::Cats::Lion>());
  EXPECT_EQ(GetType("Lion"), nullptr);
  EXPECT_EQ(GetTypeWithNameCached("Lion"), &TypeOf<Zoo::Cats::Lion>());

  // Must come after the cached lookup above: a module added later is seen by the plain lookup but
  // not by the cached one.
  TypeRegistry::Current().AddModule("Late")->Add<Badge>();
  EXPECT_EQ(GetTypeWithName("Badge"), &TypeOf<Badge>());
  EXPECT_EQ(GetTypeWithNameCached("Badge"), nullptr);
}

}  // namespace
