// The pictures of the docs against what their commands in tools/pictures.py draw today.
#include <filesystem>
#include <fstream>

#include "engine/gl/texture_decoder.h"
#include "support/journey.h"

namespace Pellmar::Testing {
namespace {

namespace fs = std::filesystem;

/// Both are compared at a quarter of their width and height, where a glyph's edge or a sparkle's frame hardly counts.
constexpr int Shrink = 4;
/// Of 255, in any channel.
constexpr int LeastDifference = 40;
/// A heap laid out anew, a goal card or a button more or less changes far more than this.
constexpr double MostChangedShare = 0.01;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The width and height that a PNG's header gives.
std::pair<int, int> PictureSize(const std::string& png) {
  const auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(png.at(at + i));
    return value;
  };
  return {word(16), word(20)};
}

/// The share of the shrunk pixels that differ clearly; 1 for pictures of different sizes.
double ChangedShare(const std::string& stored, const std::string& drawn) {
  const auto [width, height] = PictureSize(stored);
  if (PictureSize(drawn) != std::pair(width, height)) return 1;
  const auto one = DecodeTexture(stored, width / Shrink, height / Shrink);
  const auto other = DecodeTexture(drawn, width / Shrink, height / Shrink);
  if (!one || !other) return 1;
  const std::span<const std::uint8_t> a = one->Pixels();
  const std::span<const std::uint8_t> b = other->Pixels();
  int changed = 0;
  for (std::size_t pixel = 0; pixel < a.size(); pixel += Texture::BytesPerPixel) {
    for (std::size_t channel = 0; channel < Texture::BytesPerPixel; ++channel) {
      if (std::abs(a[pixel + channel] - b[pixel + channel]) > LeastDifference) {
        ++changed;
        break;
      }
    }
  }
  return static_cast<double>(changed) * Texture::BytesPerPixel / static_cast<double>(a.size());
}

TEST(PicturesJourney, EachPictureOfTheDocsIsWhatItsCommandDrawsToday) {
  const fs::path root = fs::canonical(Assets::DefaultRoot()).parent_path();
  const TemporaryFolder drawn;
  Process tool({"python3", (root / "tools" / "pictures.py").string(), "--out", drawn.Path(), "--driver",
                ProgramPath("pellmar-drive"), "--viewer", ProgramPath("pellmar-view"), "--jobs", "4"},
               {}, true);
  std::string said;
  while (const auto line = tool.ReadLine()) said += *line + '\n';
  ASSERT_EQ(tool.Wait(), 0) << said;

  int pictures = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / "docs")) {
    if (entry.path().extension() != ".png") continue;
    ++pictures;
    const fs::path relative = fs::relative(entry.path(), root);
    const fs::path again = fs::path(drawn.Path()) / relative;
    ASSERT_TRUE(fs::exists(again)) << relative << " is drawn by no command of tools/pictures.py";
    EXPECT_LE(ChangedShare(ReadFile(entry.path()), ReadFile(again)), MostChangedShare)
        << relative << " is no longer what its command draws: run make pictures, and look at what changed";
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace Pellmar::Testing
