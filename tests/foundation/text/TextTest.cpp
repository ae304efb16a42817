/*
 * Tests the text helpers: rich text tags, blank checks, searches, random player names and the
 * cipher. Searches work on UTF-8 and return byte positions, so the samples mix characters of
 * different lengths and broken sequences. The cipher reads its key from a settings asset, so its
 * tests start an app with such a file before they encrypt or decrypt.
 */
#include <set>

#include "foundation/FoundationModule.h"
#include "foundation/text/KovEncryptUtil.h"
#include "foundation/text/KovRandomUserNameGenerator.h"
#include "foundation/text/KovStringExt.h"
#include "foundation/text/RichText.h"
#include "support/TestApp.h"

namespace Kovenza {
namespace {

using namespace Extensions::KovStringExt;
using namespace RichText::Engine::Extensions::KovStringExt;
using namespace Security::Cryptography::Utils::KovEncryptUtil;
using namespace testing;
using Testing::TestApp;

TEST(RichText, WritesColoursAndNumbersIntoTags) {
  // A channel is scaled by 255 and rounded: 0.25 gives 63.75, so 64, or 40 in hex. Alpha is left
  // out of the tag.
  EXPECT_EQ(ToColor("Hi", Runtime::Color{1, 0.25f, 0, 0.3f}), "<color=#FF4000>Hi</color>");
  // Channels are clamped first: 7 becomes FF and -1 becomes 00, while 0.04 gives 10.2, so 0A.
  EXPECT_EQ(ToColor("Hi", Runtime::Color{7, -1, 0.04f}), "<color=#FF000A>Hi</color>");
  EXPECT_EQ(ToSizePercent("Hi", 150), "<size=150%>Hi</size>");
  EXPECT_EQ(ToSizeDecrement("Hi", "2"), "<size=-2>Hi</size>");
  EXPECT_EQ(ToSizeIncrement("Hi", 2.f), "<size=+2>Hi</size>");
  // The braces must come through untouched, so the text may not be used as a format string itself.
  EXPECT_EQ(ToPosition(ToBold("{}"), 4.6f), "<pos=4.6><b>{}</b></pos>");
}

TEST(TextChecks, TellBlankFromOneSpaceFromUnicodeWhiteSpace) {
  // Blank means nothing but plain spaces, or no text at all, so a tab is not blank. The Unicode
  // check also takes the no-break space and the em space, while the invalid byte FF counts as no
  // white space.
  const struct {
    const char* text;
    bool isBlank, isOneSpace, isWhiteSpace;
  } cases[] = {{"", true, false, true},      {" ", true, true, true},
               {"   ", true, false, true},   {"\t\n\u00A0\u2003", false, false, true},
               {" a ", false, false, false}, {" \xFF", false, false, false}};
  for (const auto& [text, isBlank, isOneSpace, isWhiteSpace] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(IsNullOrBlank(text), isBlank);
    EXPECT_EQ(IsWhitespace(text), isOneSpace);
    EXPECT_EQ(IsNullOrWhiteSpace(text), isWhiteSpace);
  }
  EXPECT_TRUE(IsNullOrEmpty({}) && IsNullOrBlank({}) && IsNullOrWhiteSpace({}));
}

TEST(TextSearch, FindsDigitsAndLettersOfAnyScript) {
  // Positions are bytes: é and ½ take two each, so the Arabic digit starts at 4. The fraction ½
  // does not count as a digit.
  EXPECT_EQ(IndexOfFirstDigit("é½٣4"), 4);
  EXPECT_EQ(IndexOfFirstLetter("1€ж"), 4);
  // The lone lead byte starts a sequence that never ends, and must be neither read past nor taken
  // for a letter.
  EXPECT_EQ(IndexOfFirstLetter("12 \xC3"), -1);
}

TEST(TextSearch, FindsTheNthOccurrenceAndNamesABadArgument) {
  EXPECT_EQ(IndexOfNth("banana", 'a', 2), 3);
  // With four arguments the start comes before n: from index 2 the letter is found at 3 and 5, and
  // the second of these is wanted.
  EXPECT_EQ(IndexOfNth("banana", 'a', 2, 2), 5);
  EXPECT_EQ(IndexOfNth("banana", 'a', 4), -1);
  EXPECT_EQ(IndexOfNth("banana", 'a', 0), -1);

  const auto failsOn = [](const char* name) {
    return ThrowsMessage<Runtime::ArgumentError>(StartsWith(name));
  };
  EXPECT_THAT([] { IndexOfNth({}, 'a', 1); }, failsOn("source:"));
  EXPECT_THAT([] { IndexOfNth("banana", 'a', 7, 0); }, failsOn("startIndex:"));
  // From index 5 one character is left, so n may not be 2. With INT_MAX, adding start and n would
  // overflow an int, so the check must not rely on that sum.
  EXPECT_THAT([] { IndexOfNth("banana", 'a', 5, 2); }, failsOn("n:"));
  EXPECT_THAT([] { IndexOfNth("banana", 'a', 5, INT_MAX); }, failsOn("n:"));
}

TEST(NameGenerator, DrawsBelowTheUpperEnd) {
  TestApp app;
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i) names.insert(KovRandomPlayerNameGenerator().Execute(5, 7));
  EXPECT_THAT(names, ElementsAre("Player5", "Player6"));
}

Testing::TestSetup WithCipherKey(std::string_view key) {
  // Doubled braces are how fmt writes a single one; the bare pair takes the key.
  const std::string asset = fmt::format(
      R"({{"type": "KovEncryptSettings", "Key": "{}", "InitializationVector": [1,2,3,4,5,6,7,255]}})",
      key);
  return {.registerTypes = RegisterFoundation,
          .files = {{"Settings/KovEncryptSettings.asset.json", asset}}};
}

TEST(Cipher, AgreesWithOpenSslsDesCbc) {
  TestApp app(WithCipherKey("TestKey1"));
  // DES works in blocks of eight bytes and the text is padded to fill them: the 11 bytes of
  // "Hello, shop" become 16, which is 24 characters in Base64.
  const std::pair<const char*, const char*> cases[] = {{"", "bemwGmRTI/I="},
                                                       {"Hello, shop", "rjsYPl3k3gB+KxviTtuBjQ=="},
                                                       {"Grüße 8b", "V5XULOIUskillHJZUHbiag=="}};
  for (const auto& [plain, secret] : cases) {
    EXPECT_EQ(EncryptString(plain), secret);
    EXPECT_EQ(DecryptString(secret), plain);
  }
  const std::string longText(1000, 'x');
  EXPECT_EQ(DecryptString(EncryptString(longText)), longText);
}

TEST(Cipher, RefusesDamagedText) {
  TestApp app(WithCipherKey("TestKey1"));
  for (const char* text :
       {"", "====", "bemwGmRTI/I", "bem*GmRTI/I=", "be=wGmRTI/I=", "bemw", "AAAAAAAAAAA="}) {
    EXPECT_THROW(DecryptString(text), Runtime::ArgumentError) << text;
  }
}

TEST(Cipher, NeedsValidSettings) {
  // Once without a settings file and once with a key of five characters where DES needs eight.
  // Both errors have to name the settings asset.
  for (const auto& setup : {Testing::TestSetup{}, WithCipherKey("short")}) {
    TestApp app(setup);
    EXPECT_THAT([] { EncryptString("a"); },
                ThrowsMessage<Runtime::Error>(HasSubstr("KovEncryptSettings")));
  }
}

}  // namespace
}  // namespace Kovenza
