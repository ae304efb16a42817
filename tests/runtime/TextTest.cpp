/*
 * Checks the way from marked-up text to glyphs: tags become attributes of single characters,
 * characters become placed quads, and outlines become distances in an atlas. Parsing runs without
 * an app, while the layout and atlas tests build a `TestApp` first. Wrapped layouts are compared
 * with the same text broken by hand.
 */
#include "runtime/canvas/text/GlyphAtlas.h"
#include "runtime/canvas/text/RichText.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using namespace Testing;

std::u32string GetPlainText(std::string_view text) {
  std::u32string plain;
  for (const RichCharacter& character : ParseRichText(text, {})) plain += character.code;
  return plain;
}

TEST(RichText, TagsNestAndEnd) {
  // Leaves the characters a to j at indices 0 to 9. Percentages of `pos` refer to the width 400,
  // so 25% gives 100.
  const auto text = ParseRichText(
      "<b><color=#FF4000>a<color=blue><i>b</i></color>c</color></b><u>d</u>"
      "<size=+4>e<size=50%>f</size></size><sup>g</sup><sub>h</sub><pos=25%>ij</pos>",
      {.size = 20}, 400);
  ASSERT_EQ(text.size(), 10u);
  EXPECT_EQ(text[0].color, (Color{1, 64 / 255.f, 0, 1}));
  EXPECT_TRUE(text[1].color == Colors::Blue && text[1].isItalic && text[1].isBold);
  EXPECT_TRUE(text[2].color == text[0].color && !text[2].isItalic);
  EXPECT_TRUE(text[3].color == Colors::White && text[3].isUnderlined && !text[3].isBold);
  EXPECT_EQ(text[4].size, 24);
  // The 50% is taken of the base size 20, not of the enclosing 24, which would give 12.
  EXPECT_EQ(text[5].size, 10);
  EXPECT_TRUE(text[6].rise > 0 && text[7].rise < 0 && text[7].size < 20);
  EXPECT_EQ(text[8].position, 100);
  EXPECT_EQ(text[9].position, std::nullopt);
}

TEST(RichText, WhatIsNoTagIsText) {
  // A real tag vanishes, even an end tag that closes nothing, while a five-digit colour, an
  // infinite size or a lone bracket stays as typed. The invalid byte 0xFF becomes U+FFFD.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"1 < 2 <b>> 0", U"1 < 2 > 0"},
      {"<blink>", U"<blink>"},
      {"<color=#12345>", U"<color=#12345>"},
      {"<size=big><size=inf>", U"<size=big><size=inf>"},
      {"</b></color>a<", U"a<"},
      {"é\xFF€", U"é\uFFFD€"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(GetPlainText(text), plain) << text;
}

TEST(TextLayout, WrapsAtSpacesAndAligns) {
  TestApp app;
  const auto centers = [](std::string_view text, TextAlignment alignment, Rect box) {
    std::vector<Vec2> points;
    for (const GlyphQuad& quad : LayOutText(text, {.size = 20, .alignment = alignment}, box)) {
      // Corners 0 and 2 lie opposite each other, so their mean is the centre.
      points.push_back((quad.corners[0] + quad.corners[2]) / 2.f);
    }
    return points;
  };
  const auto wrapped = centers("HH HH", TextAlignment::Left, {0, 0, 50, 100});
  EXPECT_EQ(wrapped, centers("HH\nHH", TextAlignment::Left, {0, 0, 500, 100}));
  ASSERT_EQ(wrapped.size(), 4u);
  EXPECT_THAT(wrapped[0] - wrapped[2], IsNear(Vec2(0, 24)));

  // The box is narrower than one letter, yet each line still takes one.
  const auto cut = centers("HHH", TextAlignment::Left, {0, 0, 1, 100});
  EXPECT_EQ(cut, centers("H\nH\nH", TextAlignment::Left, {0, 0, 500, 100}));

  EXPECT_THAT(centers("H", TextAlignment::Center, {})[0], IsNear(Vec2(), 0.5f));
  EXPECT_THAT(centers("H", TextAlignment::Right, {0, 0, 100, 0})[0], IsNear(Vec2(93, 0), 1));
}

TEST(GlyphAtlas, HoldsDistancesToEachOutline) {
  TestApp app;
  GlyphAtlas& atlas = GlyphAtlas::Current();
  const auto isInk = [&](char32_t character, Vec2 ems) {
    const Glyph& glyph = atlas.GetGlyph(character, true);
    // Turns a point in ems into its share of the glyph's bounds, then into a texel. Values above
    // 127 count as inside the outline.
    const Vec2 share = (ems - glyph.bounds.GetMin()) / glyph.bounds.GetSize();
    const Vec2 texel =
        glm::mix(glyph.uvMin, glyph.uvMax, share) * Vec2(GlyphAtlas::Width, GlyphAtlas::Height);
    return atlas.GetPixels()[int(texel.y) * GlyphAtlas::Width + int(texel.x)] > 127;
  };
  EXPECT_TRUE(isInk(U'L', {0.4f, 0.05f}));
  EXPECT_FALSE(isInk(U'L', {0.4f, 0.65f}));
  EXPECT_FALSE(isInk(U'L', {0.4f, -0.05f}));
  // Equal addresses show that both characters share one glyph, not just one look.
  EXPECT_EQ(&atlas.GetGlyph(U'中', false), &atlas.GetGlyph(U'?', false));
}

}  // namespace
}  // namespace Runtime
