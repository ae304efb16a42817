/*
 * Checks that enum values and floats survive the way to text and back, both directly and through
 * Json with described types. The enums are chosen for awkward values and scopes, since their names
 * must be found from the value alone. Sample and Reading carry such values as fields, and the
 * tests that use Json keep a TestApp alive while they do.
 */
#include <cmath>
#include <cstdint>

#include "runtime/reflection/Json.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

// Gold and Bronze are listed by DescribeEnum below. Top and Sign are not, yet are expected by name
// too; each is a single bit, Sign being the sign bit.
enum class Tier { Gold = -20, Bronze = 1000, Top = std::int32_t{1} << 30, Sign = INT32_MIN };
constexpr auto DescribeEnum(Tier) { return EnumValues<Tier::Gold, Tier::Bronze>(); }

// Both values exceed 127, so reading them as signed bytes would turn them negative.
enum class Shade : std::uint8_t { Light = 130, Dark = 255 };
enum class Mark : std::int8_t { Low = -100, High = 100 };
enum class Wide : std::uint32_t { One = 1, Top = std::uint32_t{1} << 31 };
// The topmost bit does not fit a signed 64-bit number, so the value has to be handled as unsigned.
enum class Huge : std::uint64_t { Top = std::uint64_t{1} << 63 };

struct Kinds {
  enum class Nested { First = 3 };
};

template <int, int>
struct Pair {
  // The full name of this enum contains template arguments and a comma, which must not end up in
  // the value's text.
  enum class Kind { One = 1, Two = 2 };
};

struct Sample {
  static void Describe(TypeBuilder<Sample>& type) {
    type.Field("tier", &Sample::tier).Field("shade", &Sample::shade).Field("mark", &Sample::mark);
    type.Field("wide", &Sample::wide).Field("nested", &Sample::nested);
  }
  Tier tier = Tier::Gold;
  Shade shade = Shade::Light;
  Mark mark = Mark::High;
  Wide wide = Wide::One;
  Kinds::Nested nested = Kinds::Nested::First;
};

TEST(Enums, ReadAndWriteEveryDeclaredValueByName) {
  const auto check = [](auto value, std::string_view name) {
    EXPECT_EQ(EnumToText(value), name);
    EXPECT_EQ(EnumFromText<decltype(value)>(name), value) << name;
  };
  check(Tier::Gold, "Gold");
  check(Tier::Bronze, "Bronze");
  check(Tier::Top, "Top");
  check(Tier::Sign, "Sign");
  check(Shade::Light, "Light");
  check(Shade::Dark, "Dark");
  check(Mark::Low, "Low");
  check(Mark::High, "High");
  check(Wide::Top, "Top");
  check(Huge::Top, "Top");
  check(Kinds::Nested::First, "First");
  check(Pair<1, 2>::Kind::Two, "Two");
  enum class Local { Here = 5 };
  check(Local::Here, "Here");
  // A value without a name is written as its number.
  EXPECT_EQ(EnumToText(static_cast<Tier>(7)), "7");

  const TestApp app;
  const std::string text =
      R"({"tier":"Bronze","shade":"Dark","mark":"Low","wide":"Top","nested":"First"})";
  Sample sample;
  Json::Read(text, sample);
  EXPECT_EQ(sample.tier, Tier::Bronze);
  EXPECT_EQ(sample.wide, Wide::Top);
  // The keys come out in the order in which Describe adds them, so the text matches character for
  // character.
  EXPECT_EQ(Json::Write(sample), text);
}

struct Reading {
  static void Describe(TypeBuilder<Reading>& type) { type.Field("value", &Reading::value); }
  float value = 0;
};

TEST(Json, WritesFloatsShortestWithADecimalPlaceAndReadsEveryForm) {
  const TestApp app;
  const struct {
    float value;
    std::string_view written;
  } cases[] = {{2, "2.0"},           {-0.0f, "-0.0"},    {4.6f, "4.6"},
               {1e-05f, "1.0e-05"},  {1e30f, "1.0e+30"}, {1.5e-07f, "1.5e-07"},
               {-3e38f, "-3.0e+38"}, {0.1f, "0.1"},      {16777216, "16777216.0"}};
  for (const auto& [value, written] : cases) {
    Reading reading{value};
    const std::string text = Json::Write(reading);
    EXPECT_EQ(text, R"({"value":)" + std::string(written) + "}");
    // The reading is reset first, so the value compared below can come from nowhere but the text.
    Json::Read(text, reading = {});
    EXPECT_EQ(reading.value, value) << written;
    // Equality treats -0.0 and 0.0 as the same, so the sign is compared separately.
    EXPECT_EQ(std::signbit(reading.value), std::signbit(value)) << written;
  }
  const struct {
    std::string_view text;
    float value;
  } older[] = {{"1e-05", 1e-05f}, {"1e+30", 1e30f}, {"2", 2}, {"1E5", 1e5f}};
  for (const auto& [text, value] : older) {
    Reading reading;
    Json::Read(R"({"value":)" + std::string(text) + "}", reading);
    EXPECT_EQ(reading.value, value) << text;
  }
}

}  // namespace
}  // namespace Testing
