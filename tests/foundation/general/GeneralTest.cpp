/*
 * Tests the small general helpers for dates, enum flags and attributes, object type checks, random
 * choice and file deletion. The tests share no state, and those that need the runtime start a
 * TestApp of their own. Edge values carry the meaning: equal parts of different dates, partly
 * matching flags, a destroyed object, an empty array and a missing file.
 */
#include <fstream>
#include <set>

#include "foundation/general/CollectionExt.h"
#include "foundation/general/KovDateTimeExt.h"
#include "foundation/general/KovEnumExt.h"
#include "foundation/general/KovFileUtil.h"
#include "foundation/general/KovObjectExt.h"
#include "support/TestApp.h"

namespace Kovenza::Extensions {
namespace {

using namespace Collections::Generic::Extensions;
using namespace std::chrono;
using Testing::TestApp;

TEST(Dates, CompareFromTheYearDownAndIgnoreTheZone) {
  using namespace KovDateTimeExt;
  const sys_days day = 2024y / March / 9;
  EXPECT_TRUE(IsSameHour(day + 10h + 59min + 59s, local_days(2024y / March / 9) + 10h));
  // Both times have minute 59, but the hours differ, so comparing the minute alone would wrongly
  // call them the same.
  EXPECT_FALSE(IsSameMinute(day + 10h + 59min, day + 11h + 59min));
  // 34 hours is 10:00 on the following day.
  EXPECT_FALSE(IsSameDay(day + 10h, day + 34h));
  EXPECT_TRUE(IsSameMonth(day, sys_days(2024y / March / 31)));
  EXPECT_FALSE(IsSameMonth(day, sys_days(2025y / March / 9)));
  // The fraction has seven digits, in steps of 100 ns: 1,234,567 ns makes 12345 steps, padded to
  // 0012345, and the last 67 ns are cut off.
  EXPECT_EQ(ToLongTimeStampString(day + 17h + 5min + 6s + 1'234'567ns), "202403091705060012345");
  EXPECT_EQ(ToLongTimeStampString(sys_days(1y / January / 2) + 1s), "000101020000010000000");
}

enum class Topping { Cheese = 1, Ham = 2, Olives = 4 };

// Cheese carries one float and one int, Ham two ints and Olives nothing, which gives the lookup of
// an int one, several or no matches.
std::vector<KovEnumMember<Topping>> DescribeMembers(Topping) {
  return {{Topping::Cheese, {0.5f, 120}}, {Topping::Ham, {1, 2}}, {Topping::Olives, {}}};
}

TEST(Enums, TestFlagsAndFindTheOneAttribute) {
  using namespace KovEnumExt;
  using enum Topping;
  const Topping cheeseAndOlives{5};
  EXPECT_TRUE(HasAnyFlag(cheeseAndOlives, {Ham, Olives}));
  // Topping{3} is Cheese and Ham together. It shares the bit 1 with 5, but a candidate counts only
  // when all its bits are set, and 5 & 3 is 1, not 3.
  EXPECT_FALSE(HasAnyFlag(cheeseAndOlives, {Ham, Topping{3}}));
  EXPECT_TRUE(HasFlags(cheeseAndOlives, {Cheese, Olives}));
  EXPECT_FALSE(HasFlags(cheeseAndOlives, {Ham, Olives}));

  EXPECT_EQ(GetAttribute<int>(Cheese), 120);
  EXPECT_EQ(GetAttribute<int>(Olives), std::nullopt);
  EXPECT_THROW(GetAttribute<int>(Ham), Runtime::Error);
  // 5 is a combination and no described member, so there is nothing to look the attribute up on.
  EXPECT_THROW(GetAttribute<int>(cheeseAndOlives), Runtime::ArgumentError);
}

TEST(TypeTests, ADestroyedObjectIsOfNoType) {
  using namespace KovObjectExt;
  TestApp app;
  const Runtime::Ref<Runtime::Object> object = Runtime::SceneObject::Create("Box");
  EXPECT_TRUE(Is<Runtime::SceneObject>(object));
  EXPECT_TRUE(IsNot<Runtime::Component>(object));
  Runtime::DestroyImmediately(object);
  EXPECT_TRUE(IsNot<Runtime::Object>(object));
}

TEST(Collections, EveryOrderAndEveryElementCanComeUp) {
  TestApp app;
  std::set<std::string> orders;
  std::set<int> picks;
  // With six equally likely orders, the chance that 200 rounds miss one is about 1 in 10^15, so a
  // failure points to the shuffle and not to bad luck.
  for (int i = 0; i < 200; ++i) {
    std::string letters = "abc";
    KovIListExt::Shuffle(letters);
    orders.insert(letters);
    picks.insert(KovArrayExt::GetRandom(std::array{1, 2, 3}));
  }
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  EXPECT_THAT(picks, testing::ElementsAre(1, 2, 3));
  EXPECT_THROW(KovArrayExt::GetRandom(std::vector<int>()), Runtime::ArgumentError);
}

TEST(FileUtil, GoesOnPastAMissingFileAndLeavesFolders) {
  const Testing::TemporaryFolder folder;
  const auto& root = folder.GetPath();
  for (const char* name : {"a", "c", "d"}) std::ofstream(root / name) << name;

  // "b" was never created. The result is false, but "c" after it must still be deleted, as the
  // empty folder at the end proves.
  EXPECT_FALSE(Utils::KovFileUtil::DeleteFilesIfExist({root / "a", root / "b", root / "c"}));
  EXPECT_TRUE(Utils::KovFileUtil::DeleteFilesIfExist({root / "d"}));
  // The folder is empty by now, so a plain filesystem remove would succeed. It has to be refused,
  // and is_empty below would throw if the folder were gone.
  EXPECT_FALSE(Utils::KovFileUtil::DeleteFileIfExist(root));
  EXPECT_TRUE(std::filesystem::is_empty(root));
}

}  // namespace
}  // namespace Kovenza::Extensions
