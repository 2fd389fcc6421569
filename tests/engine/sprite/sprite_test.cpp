#include "engine/sprite/sprite.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/gl/texture.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::HasSubstr;

class SpriteTest : public EngineTest {
 protected:
  /// `place` runs from the bottom left to the top right.
  static std::string PixelAt(const Asset<Sprite>& sprite, Vec2 place) { return PixelIn(sprite->Region(), place); }

  static std::string PixelIn(const SpriteRegion& region, Vec2 place) {
    const glm::ivec2 texel =
        glm::mix(region.UvMin, region.UvMax, place) * Vec2(region.Page->Width(), region.Page->Height());
    const std::vector<std::uint8_t> texels = region.Page->ReadPixels();
    const auto pixel = std::span(texels).subspan(std::size_t{4} * (texel.y * region.Page->Width() + texel.x), 4);
    return fmt::format("{:02X}", fmt::join(pixel, ""));
  }
};

TEST_F(SpriteTest, DrawsUprightTintedAndPremultiplied) {
  WriteAsset("Flag.svg", R"(<svg width="40" height="80" data-tint="#00FF00" data-border="4 8">
    <rect width="40" height="40" fill="{tint}"/><rect y="40" width="40" height="40" fill="#F00" opacity=".5"/></svg>)");
  const Asset<Sprite> flag = "Flag";
  EXPECT_EQ(flag->Size(), Vec2(40, 80));
  EXPECT_EQ(flag->Border().Right, 4);
  EXPECT_EQ(flag->Border().Bottom, 8);
  EXPECT_EQ(PixelAt(flag, {0.5F, 0.8F}), "00FF00FF");
  EXPECT_EQ(PixelAt(flag, {0.5F, 0.2F}), "7F00007F");
  EXPECT_EQ(PixelAt("Flag@#0000FF", {0.5F, 0.8F}), "0000FFFF");
  EXPECT_FALSE(Assets::Exists<Sprite>("Flag@plaid"));
}

TEST_F(SpriteTest, OutlineHugsTheSilhouette) {
  WriteAsset(
      "Dot.svg",
      R"(<svg width="100" height="100" data-outline="10 #0000FF"><circle cx="50" cy="50" r="20" fill="#FFF"/></svg>)");
  EXPECT_EQ(PixelAt("Dot", {0.5F, 0.5F}), "FFFFFFFF");
  EXPECT_EQ(PixelAt("Dot", {0.75F, 0.5F}), "0000FFFF");
  EXPECT_EQ(PixelAt("Dot", {0.85F, 0.5F}), "00000000");
}

TEST_F(SpriteTest, ResolutionFollowsTheWindowUpToAPicturesOwnLimit) {
  WriteAsset("Soft.svg", R"(<svg width="128" height="64" data-most-pixels="40"><rect width="128" height="64"/></svg>)");
  const auto pixels_across = [&](const Asset<Sprite>& sprite, int window_width, float scale = 1) {
    Screen::FitWindow(window_width, window_width * 2);
    const SpriteRegion region = sprite->Region(scale);
    return RoundToInt(region.Uv().Width * static_cast<float>(region.Page->Width()));
  };
  const Asset<Sprite> coin = "Kit/Icons/Coin";
  EXPECT_GE(pixels_across(coin, 2160), 256);
  EXPECT_LT(pixels_across(coin, 540), 128);
  const Asset<Sprite> soft = "Soft";
  EXPECT_LE(pixels_across(soft, 540, 0.1F), 20);
  EXPECT_EQ(pixels_across(soft, 2160), 40);
  EXPECT_EQ(pixels_across(soft, 2160, 4), 40);
}

TEST_F(SpriteTest, SetsNameEmojiAndOtherSprites) {
  WriteAsset("Shelf/All.set.svg", "Present: \"emoji:🎁\"\nSilver: Kit/Icons/Trophy@steel");
  EXPECT_THAT(PixelAt(Sprite::Find("Shelf", "Present"), {0.5F, 0.4F}), ::testing::EndsWith("FF"));
  EXPECT_EQ(Sprite::Find("Shelf", "Silver")->Name(), "Silver");
  EXPECT_FALSE(Sprite::Find("Shelf", "Gold"));
  EXPECT_FALSE(Assets::Exists<Sprite>("emoji:ab"));
}

// Software GL may hold a deleted texture's memory for a while: pages made anew at each emptying cost twice their size.
TEST_F(SpriteTest, AtlasOverItsBudgetIsEmptiedIntoTheSamePages) {
  WriteAsset("Dot.svg", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#FFF"/></svg>)");
  WriteAsset("Tall.svg", R"(<svg width="20" height="60"><rect width="20" height="60" fill="#F00"/></svg>)");
  WriteAsset("Sheet.svg", R"(<svg width="1000" height="1000"><rect width="1000" height="1000" fill="#00F"/></svg>)");
  const Asset<Sprite> dot = "Dot";
  const Asset<Sprite> sheet = "Sheet";
  const SpriteRegion first_dot = dot->Region();
  const SpriteRegion tall = Assets::Load<Sprite>("Tall")->Region();
  ASSERT_EQ(tall.Page, first_dot.Page);
  for (const float scale : {1.0F, 1.5F, 2.0F, 3.0F}) sheet->Region(scale);
  const int generation = Atlas::Generation();
  for (int frame = 0; frame < 720 && Atlas::Generation() == generation; ++frame) RunFrames();
  ASSERT_NE(Atlas::Generation(), generation);

  EXPECT_EQ(dot->Region().Page, first_dot.Page);
  EXPECT_EQ(PixelAt(dot, {0.5F, 0.5F}), "FFFFFFFF");
  // What the page held before is still there, where the atlas has not yet written anew.
  EXPECT_EQ(PixelIn(tall, {0.5F, 0.5F}), "FF0000FF");
}

// An emptied atlas keeps where they are the pictures that the last frame drew, so that the emptying and the frames
// after it paint none of them anew; the shelves and pages of the others hold what the screen newly needs, so that a
// screen that fits grows the atlas no larger than it was.
TEST_F(SpriteTest, EmptiedAtlasKeepsTheDrawnPicturesAndReusesTheRoomOfTheOthers) {
  Screen::FitWindow(1080, 1920);
  std::atomic<int> paintings = 0;
  const auto solid = [&](int index) {
    return [&paintings, index](int width, int height) {
      ++paintings;
      Bitmap picture(width, height);
      for (std::size_t i = 0; i < picture.Pixels.size(); i += 4) {
        const std::array<std::uint8_t, 4> pixel{static_cast<std::uint8_t>(index + 1), 0x80, 0, 0xFF};
        std::ranges::copy(pixel, picture.Pixels.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return picture;
    };
  };
  // 40 MB: a full page and four lower ones of pictures 500 pixels square, and two large ones on textures of their own.
  const Vec2 side = Vec2(500) / std::exp2(std::ceil(4 * std::log2(Screen::Density()) - 0.1F) / 4);
  std::vector<std::unique_ptr<Sprite>> sprites;
  for (int i = 0; i < 32; ++i) {
    sprites.push_back(std::make_unique<Sprite>(fmt::format("Square{}", i), side, SpriteBorder{}, solid(i), 0, i != 18));
  }
  sprites.push_back(std::make_unique<Sprite>("Sheet", side * 2.0F, SpriteBorder{}, solid(32), 0, true));
  sprites.push_back(std::make_unique<Sprite>("Cloth", side * 2.0F, SpriteBorder{}, solid(33), 0, true));
  // Ten of the full page's sixteen, one of each of two lower pages, and one large picture; then the screen also wants
  // as many of the others as fit the room of those it no longer drew.
  const std::vector<int> shown = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 20, 32};
  const std::vector<int> added = {24, 25, 26, 27, 28, 29, 30, 31, 10, 11};
  const auto expected = [](int index) { return fmt::format("{:02X}8000FF", index + 1); };
  for (const auto& sprite : sprites) sprite->Region();
  const auto shows = [&](const SpriteRegion& region) {
    const glm::ivec2 texel = (region.UvMin + region.UvMax) / 2.0F * Vec2(region.Page->Width(), region.Page->Height());
    const std::vector<std::uint8_t> texels = region.Page->ReadPixels();
    const auto pixel = std::span(texels).subspan(std::size_t{4} * (texel.y * region.Page->Width() + texel.x), 4);
    return fmt::format("{:02X}", fmt::join(pixel, ""));
  };
  std::vector<SpriteRegion> first(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) first[i] = sprites[i]->Region();
  const int generation = Atlas::Generation();
  std::size_t held_before = 0;
  for (int frame = 0; frame < 720 && Atlas::Generation() == generation; ++frame) {
    held_before = Atlas::HeldBytes();
    for (const int index : shown) sprites[index]->Region();
    RunFrames();
  }
  ASSERT_NE(Atlas::Generation(), generation);
  EXPECT_GT(held_before, std::size_t{24} << 20U);
  const int painted = paintings;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // 17 and 21 share a shelf with one drawn, which stays whole.
    const bool is_kept = std::ranges::find(shown, static_cast<int>(i)) != shown.end() || i == 17 || i == 21;
    EXPECT_EQ(Atlas::Check(first[i]), is_kept) << "picture " << i;
  }
  for (int frame = 0; frame < 3; ++frame) {
    for (const int index : shown) {
      const SpriteRegion now = sprites[index]->Region();
      EXPECT_EQ(now.Page, first[index].Page) << "picture " << index;
      EXPECT_EQ(now.UvMin, first[index].UvMin) << "picture " << index;
      EXPECT_EQ(shows(now), expected(index)) << "picture " << index;
    }
    for (const int index : added) sprites[index]->Region();
    EXPECT_LE(Atlas::HeldBytes(), held_before) << "frame " << frame;
    RunFrames();
  }
  EXPECT_EQ(paintings, painted + static_cast<int>(added.size()));
  // The full page, the two lower ones drawn from and the large picture drawn; no page was made for the others.
  const auto bytes = [](const Texture* texture) { return std::size_t{4} * texture->Width() * texture->Height(); };
  EXPECT_EQ(Atlas::HeldBytes(),
            bytes(first[0].Page) + bytes(first[16].Page) + bytes(first[20].Page) + bytes(first[32].Page));
  for (const int index : added) EXPECT_EQ(shows(sprites[index]->Region()), expected(index)) << "picture " << index;
  for (const int index : shown) EXPECT_EQ(shows(sprites[index]->Region()), expected(index)) << "picture " << index;
  // Those no longer drawn are painted anew when they are, rather than taken from room that now holds others.
  for (std::size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(shows(sprites[i]->Region()), expected(i)) << i;
}

// Pages after the first are only as high as their first shelf needs; a shelf must not run past a page's bottom, in the
// page's first column or in the next one.
TEST_F(SpriteTest, AtlasPagesAfterTheFirstAreLowerAndHoldWholePictures) {
  std::vector<SpriteRegion> regions;
  std::vector<const Texture*> pages;
  for (int i = 0; i < 48; ++i) {
    const int side = i < 44 ? 300 : 700;
    const std::string name = fmt::format("Block{}", i);
    WriteAsset(
        name + ".svg",
        fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#{1:02X}0000"/></svg>)", side,
                    i + 1));
    regions.push_back(Assets::Load<Sprite>(name)->Region());
    if (std::ranges::find(pages, regions.back().Page) == pages.end()) pages.push_back(regions.back().Page);
  }
  const auto has_page_of_height = [&](int height) {
    return std::ranges::any_of(pages, [&](const Texture* page) { return page->Height() == height; });
  };
  EXPECT_TRUE(has_page_of_height(2048));
  EXPECT_TRUE(has_page_of_height(512));
  EXPECT_EQ(regions.back().Page->Height(), 1024);
  for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
    EXPECT_EQ(PixelIn(regions[i], {0.5F, 0.5F}), fmt::format("{:02X}0000FF", i + 1)) << "picture " << i;
  }
}

// A picture painted on another thread, asked for first or only, lands as one painted at the draw does: upright, on a
// shared page or, when large, on a texture of its own that is written whole.
TEST_F(SpriteTest, PicturePreparedElsewhereLandsAsOnePaintedHere) {
  Screen::FitWindow(1080, 1920);
  for (const int side : {40, 1000}) {
    const std::string picture = fmt::format(
        R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{1}" fill="#F00"/><rect y="{1}" width="{0}" )"
        R"(height="{1}" fill="#00F"/></svg>)",
        side, side / 2);
    for (const std::string name : {"Here", "Prepared", "Passed"})
      WriteAsset(fmt::format("{}{}.svg", name, side), picture);
    const Asset<Sprite> here = fmt::format("Here{}", side);
    const Asset<Sprite> prepared = fmt::format("Prepared{}", side);
    const Asset<Sprite> passed = fmt::format("Passed{}", side);
    prepared->Prepare();
    {
      const Sprite::OnlyPreparing preparing;
      EXPECT_EQ(passed->Region().Page, Sprite::White().Page) << side;
    }
    for (const Asset<Sprite>& sprite : {here, prepared, passed}) {
      EXPECT_EQ(PixelAt(sprite, {0.5F, 0.9F}), "FF0000FF") << sprite.Name() << side;
      EXPECT_EQ(PixelAt(sprite, {0.5F, 0.1F}), "0000FFFF") << sprite.Name() << side;
    }
  }
}

// A picture placed ahead is in the atlas before a screen draws it, painted once, and stays through an emptying until a
// frame draws it; after that it goes as any other that is no longer drawn.
TEST_F(SpriteTest, PicturePlacedAheadWaitsInTheAtlasUntilDrawn) {
  Screen::FitWindow(1080, 1920);
  std::atomic<int> paintings = 0;
  const auto counted = [&paintings](int width, int height) {
    ++paintings;
    return Bitmap(width, height);
  };
  const Sprite floor("Floor", Vec2(1000), SpriteBorder{}, counted, 0, true);
  const Sprite badge("Badge", Vec2(40), SpriteBorder{}, counted, 0, true);
  {
    const Sprite::PlacingAhead ahead;
    floor.Prepare();
    badge.Prepare();
  }
  const std::size_t empty = Atlas::HeldBytes();
  for (int frame = 0; frame < 1000 && Atlas::HeldBytes() < empty + (std::size_t{4} << 20U); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Sprite::PlacePrepared();
  }
  ASSERT_GE(Atlas::HeldBytes(), empty + (std::size_t{4} << 20U));
  Sprite::PlacePrepared();

  WriteAsset("Sheet.svg", R"(<svg width="1000" height="1000"><rect width="1000" height="1000" fill="#00F"/></svg>)");
  const auto overfill_and_empty = [&] {
    for (const float scale : {1.0F, 1.5F, 2.0F, 3.0F}) Assets::Load<Sprite>("Sheet")->Region(scale);
    const int generation = Atlas::Generation();
    for (int frame = 0; frame < 720 && Atlas::Generation() == generation; ++frame) RunFrames();
    return Atlas::Generation() != generation;
  };
  ASSERT_TRUE(overfill_and_empty());
  const SpriteRegion placed = floor.Region();
  badge.Region();
  EXPECT_EQ(paintings, 2);
  RunFrames();
  ASSERT_TRUE(overfill_and_empty());
  EXPECT_NE(floor.Region().Page, placed.Page);
  EXPECT_EQ(paintings, 3);
}

TEST_F(SpriteTest, BrokenFileTellsItsLine) {
  for (const char* body : {"<rect fill=\"{gold > plaid}\"/>", "<use href=\"#a\"/>", "<rect fill=\"{gold\"/>"}) {
    WriteAsset("Bad.svg", fmt::format("<svg width=\"9\" height=\"9\">\n{}</svg>", body));
    EXPECT_EQ(Assets::Load<Sprite>("Bad"), nullptr);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(LastFault(), HasSubstr("Bad.svg:2"));
  }
}

}  // namespace
}  // namespace Pellmar::Testing
