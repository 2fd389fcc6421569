/*
 * Checks the helpers for lists, numbers, texts, colours and sprites, with most of the weight on
 * edge cases. Random results are tested by collecting the outcomes of many draws and comparing the
 * whole set, which shows both that nothing outside it occurs and that nothing in it is out of
 * reach. Failures come in three kinds that the tests keep apart: an exception, a logged error with
 * a fallback value, and a silent fallback.
 */
#include <set>

#include "core/extensions/color_extensions.h"
#include "core/extensions/distribution.h"
#include "core/extensions/float_extension.h"
#include "core/extensions/int_extensions.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/sprite_extensions.h"
#include "core/extensions/string_extensions.h"
#include "engine/time/wall_clock.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "types/level_difficulty.h"
#include "types/random_int.h"

namespace Pellmar::Testing {
namespace {

using ListExtensions::RandomItem;
using testing::ElementsAre;
using ExtensionsTest = EngineTest;
using Ints = std::vector<int>;

// Runs the draw with seeds 0 to 199 and keeps the distinct results in ascending order, so that
// they can be compared with a sorted list. Sets of a few values are all but sure to be complete
// after 200 draws.
std::set<int> Outcomes(const std::function<int(int seed)>& draw) {
  std::set<int> outcomes;
  for (int seed = 0; seed < 200; ++seed) outcomes.insert(draw(seed));
  return outcomes;
}

TEST_F(ExtensionsTest, RandomItemKeepsToItsWindowAndExclusions) {
  const Ints list = {0, 1, 2, 3, 4, 5};
  // The upper bound is exclusive: 2 to 5 gives the items at 2, 3 and 4. A bound beyond the end is
  // cut to the size, and equal bounds give the one item at that index.
  EXPECT_THAT(Outcomes([&](int seed) { return RandomItem(list, 2, 5, seed); }), ElementsAre(2, 3, 4));
  EXPECT_THAT(Outcomes([&](int seed) { return RandomItem(list, 4, 20, seed); }), ElementsAre(4, 5));
  EXPECT_THAT(Outcomes([&](int seed) { return RandomItem(list, 3, 3, seed); }), ElementsAre(3));
  // Exclusions are taken out before the window is applied: without 0 and 2 the list is 1, 3, 4, 5,
  // and its first two items are 1 and 3.
  EXPECT_THAT(Outcomes([&](int seed) { return RandomItem(list, -1, 2, seed, {0, 2}); }), ElementsAre(1, 3));
  // Excluding everything falls back to the full list, whereas RandomItemOfSequence throws in the
  // same case.
  EXPECT_EQ(Outcomes([&](int seed) { return RandomItem(list, -1, -1, seed, list); }).size(), 6);
  // The form with exclusions also drops duplicates, even when it excludes nothing: 7, 7, 8 becomes
  // 7, 8, so index 1 is 8.
  EXPECT_EQ(RandomItem(Ints{7, 7, 8}, 1, 2, 0, {}), 8);

  EXPECT_THROW(RandomItem(Ints{}), std::out_of_range);
  EXPECT_THROW(RandomItem(list, 6), std::out_of_range);
  EXPECT_THROW(RandomItem(list, 4, 2), std::out_of_range);
  EXPECT_THROW(ListExtensions::RandomItemOfSequence(list, -1, -1, 0, list), std::out_of_range);
  EXPECT_THROW(ListExtensions::GetItemInDistriubution(Ints{}, 1), std::out_of_range);
  EXPECT_THROW(ListExtensions::GetItemInDistriubution(list, -1), std::out_of_range);
}

TEST_F(ExtensionsTest, SeededDrawsRepeatAndTheClockSeedIsTheMillisecond) {
  // Without a seed, the millisecond of the clock is used, so this skip fixes the draw at seed 321.
  WallClock::Skip(TimeSpan::FromMilliseconds(321));
  float score = 10;
  EXPECT_TRUE(FloatExtension::EvaluateScore({0, 2}, {0, 0}, {100, 200}, score));
  EXPECT_EQ(score, 10 + FloatExtension::Random({100, 200}, 321));
  // With both leading pairs at zero nothing applies: the call gives false. Moving the {0, 2} to
  // the second pair takes the score to 0 instead of adding to it.
  EXPECT_FALSE(FloatExtension::EvaluateScore({0, 0}, {0, 0}, {100, 200}, score));
  EXPECT_TRUE(FloatExtension::EvaluateScore({0, 0}, {0, 2}, {100, 200}, score));
  EXPECT_EQ(score, 0);

  const std::vector<Distribution<LevelDifficulty>> table = {{LevelDifficulty::Easy, 9, 9},
                                                            {LevelDifficulty::Hard, 2, 4}};
  // Both ends of a row's range can be drawn, and a difficulty without a row gives 0.
  EXPECT_THAT(Outcomes([&](int seed) { return DistributionExtensions::Evaluate(table, LevelDifficulty::Hard, seed); }),
              ElementsAre(2, 3, 4));
  EXPECT_EQ(DistributionExtensions::Evaluate(table, LevelDifficulty::Bonus), 0);
}

TEST_F(ExtensionsTest, ShuffleReachesEveryOrderAndLeavesTheSharedGeneratorAlone) {
  Random::Seed(5);
  // The seed is ignored on purpose: successive shuffles have to differ by themselves.
  const auto shuffled = [](int /*seed*/) {
    Ints digits = {1, 2, 3};
    ListExtension::Shuffle(digits);
    return digits[0] * 100 + digits[1] * 10 + digits[2];
  };
  EXPECT_THAT(Outcomes(shuffled), ElementsAre(123, 132, 213, 231, 312, 321));
  // The next shared value is still the first one of seed 5, so the 200 shuffles took none from
  // that generator.
  EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST_F(ExtensionsTest, NumberTexts) {
  using namespace IntExtensions;
  EXPECT_THAT((std::array{ToRoman(4), ToRoman(944), ToRoman(3999)}), ElementsAre("IV", "CMXLIV", "MMMCMXCIX"));
  EXPECT_THROW(ToRoman(0), std::invalid_argument);
  EXPECT_THROW(ToRoman(4000), std::invalid_argument);
  // 11th, 13th and 112th are the exceptions to the rule by last digit; 101st and 22nd follow it
  // again.
  for (const std::string place : {"1st", "2nd", "3rd", "4th", "10th", "11th", "13th", "22nd", "101st", "112th"}) {
    EXPECT_EQ(ToPlacingString(std::stoi(place)), place);
  }
  EXPECT_THROW(ToPlacingString(0), std::out_of_range);

  EXPECT_EQ(StringExtensions::ToInt(" +12\n"), 12);
  const LogCapture errors;
  // Each bad text gives -1 and one logged line. The last one is a plain number, but too large for
  // an int.
  for (const char* text : {"x12", "12x", "", "+-1", "3000000000"}) EXPECT_EQ(StringExtensions::ToInt(text), -1);
  EXPECT_EQ(errors.Lines.size(), 5);
}

TEST_F(ExtensionsTest, RoundingIsHalfToEvenAndNeverDividesByZero) {
  // 1 / 8 is 12.5 percent and goes down to the even 12, while 3 / 8 is 37.5 and goes up to the
  // even 38. A total of 0 gives 0 of 1, which can still be divided.
  EXPECT_EQ(IntExtensions::GetScaledProgress(1, 8, 0, 1), (IntPair{12, 100}));
  EXPECT_EQ(IntExtensions::GetScaledProgress(3, 8, 0, 1), (IntPair{38, 100}));
  EXPECT_EQ(IntExtensions::GetScaledProgress(3, 0, 0, 1), (IntPair{0, 1}));
  EXPECT_EQ(FloatExtension::RoundToNearestInteger(25, 10), 20);
  EXPECT_EQ(FloatExtension::RoundToNearestInteger(25, 0), 0);
  // 0.375 / 0.25 is 1.5, which rounds to the even 2, and 2 * 0.25 is 0.5.
  EXPECT_EQ(FloatExtension::RoundToNearestFloat(0.375F, 0.25F), 0.5F);
  EXPECT_EQ(FloatExtension::RoundToNearestFloat(0.375F, 0), 0);
}

TEST_F(ExtensionsTest, RangeMultiplesRoundHalfToEvenAndAMultipleOfZeroGivesZero) {
  struct Case {
    RandomIntMultiple range;
    std::set<int> outcomes;
  };
  // Results may lie outside the range: 5 / 10 is 0.5 and rounds to 0, 15 / 10 is 1.5 and rounds to
  // 2, giving 20. In the same way -3 by 2 gives -4.
  const std::vector<Case> cases = {
      {{{5, 15}, 10}, {0, 10, 20}},
      {{{-3, 3}, 2}, {-4, -2, 0, 2, 4}},
      {{{4, 4}, 1}, {4}},
      {{{3, 9}, 0}, {0}},
  };
  const LogCapture errors;
  for (const auto& [range, outcomes] : cases) {
    EXPECT_EQ(Outcomes([&](int seed) {
                Random::Seed(seed);
                return range.Value();
              }),
              outcomes)
        << range.Min << ".." << range.Max << " by " << range.Multiple;
  }
  EXPECT_THAT(errors.Lines, testing::IsEmpty());

  // A multiple of 0 still takes its draw, so what is drawn after it does not shift.
  Random::Seed(7);
  (void)RandomIntMultiple{{3, 9}, 0}.Value();
  const float after = Random::Value();
  Random::Seed(7);
  (void)RandomInt{3, 9}.Value();
  EXPECT_EQ(after, Random::Value());
}

TEST_F(ExtensionsTest, TextsAreSplitSortedAndChangedByCharacter) {
  // An empty separator is ignored, but empty pieces are kept, also the one after the closing
  // semicolon.
  EXPECT_THAT(StringExtensions::ToListOfStrings("a, b;;c;", {", ", ";", ""}), ElementsAre("a", "b", "", "c", ""));
  EXPECT_EQ(StringExtensions::ReverseString("añb"), "bña");
  // Shown in capitals, so every shipped language's letters change, and other characters stay.
  EXPECT_EQ(StringExtensions::ToUpper("zurück, ça, ÿ, łódź, ёлка, σας, straße 7 ✓"),
            "ZURÜCK, ÇA, Ÿ, ŁÓDŹ, ЁЛКА, ΣΑΣ, STRASSE 7 ✓");
  // The last sigma becomes the ordinary small letter and not the form used at the end of a word.
  EXPECT_EQ(StringExtensions::ToLower("ZURÜCK, Ÿ, ŁÓDŹ, ЁЛКА, ΣΑΣ, Ĳ ×"), "zurück, ÿ, łódź, ёлка, σασ, ĳ ×");
  // The index counts characters, not bytes, and only the first character of the replacement is
  // used. An index at the end or an empty replacement changes nothing.
  EXPECT_EQ(UtilityClass::ReplaceAt("añb", 2, "üx"), "añü");
  EXPECT_EQ(UtilityClass::ReplaceAt("añb", 3, "x"), "añb");
  EXPECT_EQ(UtilityClass::ReplaceAt("añb", 0, ""), "añb");

  std::vector<std::string> texts = {"10", "B", "9", "a"};
  std::ranges::sort(texts, SemiNumericComparer());
  // Letters come before numbers and ignore case; numbers go by value, so 9 precedes 10.
  EXPECT_THAT(texts, ElementsAre("a", "B", "9", "10"));
}

TEST_F(ExtensionsTest, Colours) {
  using namespace ColorExtensions;
  const std::vector<Color> colors = {{1, 0, 0, 0.5F}, {0, 0, 1}};
  // Colours are used up in order, and the last one serves for the remaining matches. The
  // three-digit code is not a match, and alpha is not written.
  EXPECT_EQ(ReplaceColors("#00ff00 #abc #123456 #ABCDEF.", colors), "#FF0000 #abc #0000FF #0000FF.");
  EXPECT_EQ(ReplaceColors("<color={COLOR}>{0}", "{COLOR}", colors), "<color=#FF0000>{0}");
  EXPECT_EQ(ReplaceColors("#123456", {}), "#123456");

  int start = 0;
  int end = 0;
  EXPECT_TRUE(TryGetColorFormatterIndexes("a <color=#12ab56>b", start, end));
  // The end is exclusive: the tag starts at 2 and is 15 characters long.
  EXPECT_EQ(std::pair(start, end), std::pair(2, 17));

  EXPECT_FLOAT_EQ(Hue({1, 0, 0.5F}), 11.0F / 12);
  for (const char* hex : {"#58C13B", "#3AA7F0", "#F0524B", "#808080"}) {
    EXPECT_EQ(FromHsv(ToHsv(*Color::FromHex(hex))).ToHex(), hex);
  }
}

TEST_F(ExtensionsTest, ATextureBecomesASpriteAndASpriteATextureOfItsOwnSize) {
  EXPECT_EQ(SpriteExtenstions::ToSprite(nullptr), nullptr);

  auto texture = std::make_shared<Engine::Texture>(4, 2);
  const std::vector<std::uint8_t> red(4 * 4 * 2, 0);
  texture->Write(0, 0, 4, 2, red.data());
  const std::uint8_t opaque_red[] = {255, 0, 0, 255};
  // One opaque texel in a corner of a clear picture makes a flip on either axis visible.
  texture->Write(3, 1, 1, 1, opaque_red);
  const auto sprite = SpriteExtenstions::ToSprite(texture);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Size(), Vec2(4, 2));

  const auto copy = SpriteExtenstions::ConvertSpriteToTexture(*sprite);
  ASSERT_EQ(std::tuple(copy->Width(), copy->Height()), std::tuple(4, 2));
  EXPECT_TRUE(std::ranges::equal(copy->Pixels(), texture->Pixels())) << "the texel at the corner stays where it was";
}

}  // namespace
}  // namespace Pellmar::Testing
