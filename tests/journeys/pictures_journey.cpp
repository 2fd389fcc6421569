// The pictures of the docs against what their commands in tools/pictures.py draw today.
#include <filesystem>
#include <set>

#include "engine/core/plain_file.h"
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

/// The pictures under a folder, as paths from it.
std::set<fs::path> PicturesUnder(const fs::path& folder) {
  std::set<fs::path> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".png") found.insert(fs::relative(entry.path(), folder));
  }
  return found;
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

  const std::set<fs::path> stored = PicturesUnder(root / "docs");
  const std::set<fs::path> again = PicturesUnder(fs::path(drawn.Path()) / "docs");
  EXPECT_EQ(again, stored) << "tools/pictures.py should draw each picture of the docs, and no other";
  for (const fs::path& picture : stored) {
    if (!again.contains(picture)) continue;
    const auto read = [&](const fs::path& folder) { return ReadPlainFile(folder / "docs" / picture).value_or(""); };
    EXPECT_LE(ChangedShare(read(root), read(drawn.Path())), MostChangedShare)
        << picture << " is no longer what its command draws: run make pictures, and look at what changed";
  }
  EXPECT_FALSE(stored.empty());
}

}  // namespace
}  // namespace Pellmar::Testing
