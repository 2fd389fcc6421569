#include "engine/sprite/atlas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/frame.h"
#include "engine/gl/display.h"
#include "engine/gl/gl.h"
#include "engine/gl/texture.h"
#include "engine/sprite/bitmap.h"

namespace Pellmar::Engine::Atlas {
namespace {

constexpr int PageSize = 2048;
/// A screen's pictures mostly fit one page. The pages beyond are only as high as their first shelf needs, so that a few
/// pictures more cost 4 or 8 MB rather than 16.
constexpr int FullPages = 1;
constexpr int LaterPageHeights[] = {512, 1024};
/// A page is laid out in columns of shelves: a shelf that only a few pictures of its height fill wastes less.
constexpr int ColumnWidth = 1024;
constexpr int LargestShared = 800;
constexpr int ShelfStep = 8;
/// What the atlas may hold before it is emptied. GL holds the only copy of its pages: software GL in this process's
/// memory, where a screen's 17 to 19 MB of pictures are given 24 MB; a graphics card also keeps the menus between
/// levels, which are then painted anew less often. A screen that needs more than this lets the atlas grow for a while
/// rather than paint its pictures anew every frame.
constexpr std::size_t InProcessBudget = std::size_t{24} << 20U;
constexpr std::size_t CardBudget = std::size_t{40} << 20U;
/// An atlas over its budget is emptied within a second, but not again within ten, so that a screen that needs more is
/// not painted anew over and over.
constexpr int FramesBetweenEmptyings = 600;
constexpr int FramesBetweenChecks = 60;

struct Shelf {
  Texture* Page = nullptr;
  int X = 0;
  int Y = 0;
  int Height = 0;
  int Used = 0;
};

struct Store {
  /// Shared pages, reused when the atlas is emptied: software GL may hold on to a deleted texture for a while, so a
  /// page made anew each time could briefly cost twice its size.
  std::vector<std::unique_ptr<Texture>> Pages;
  /// Pages of the last emptying that the screen did not take back when it was drawn anew; let go a frame later.
  std::vector<std::unique_ptr<Texture>> Spare;
  /// Pictures too large to share a page.
  std::vector<std::unique_ptr<Texture>> Own;
  std::vector<Shelf> Shelves;
  std::size_t Bytes = 0;
  int Generation = 1;
  int Frames = 0;
};

std::size_t ByteBudget() {
  return Display::Current() != nullptr && !IsSoftwareGl() ? CardBudget : InProcessBudget;
}

Store& TheStore() {
  static Store store;
  return store;
}

std::size_t BytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * height * Texture::BytesPerPixel;
}

Texture& Made(std::vector<std::unique_ptr<Texture>>& textures, int width, int height) {
  TheStore().Bytes += BytesOf(width, height);
  return *textures.emplace_back(
      std::make_unique<Texture>(width, height, Texture::Wrap::Clamp, Texture::Keep::Uploaded));
}

/// `shelf_height` is the height of the first shelf that the page must hold.
Texture& NewPage(int shelf_height) {
  Store& store = TheStore();
  const auto lower = std::ranges::find_if(LaterPageHeights, [&](int later) { return later >= shelf_height; });
  const int height = store.Pages.size() < FullPages || lower == std::end(LaterPageHeights) ? PageSize : *lower;
  const auto spare = std::ranges::find_if(store.Spare, [&](const auto& page) { return page->Height() == height; });
  if (spare == store.Spare.end()) return Made(store.Pages, PageSize, height);
  store.Bytes += BytesOf(PageSize, height);
  store.Pages.push_back(std::move(*spare));
  store.Spare.erase(spare);
  return *store.Pages.back();
}

Shelf& ShelfFor(int width, int height) {
  std::vector<Shelf>& shelves = TheStore().Shelves;
  for (Shelf& shelf : shelves) {
    const bool is_snug = shelf.Height >= height && shelf.Height <= height * 3 / 2 + ShelfStep;
    if (is_snug && shelf.Used + width <= ColumnWidth) return shelf;
  }
  const int shelf_height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  if (shelves.empty()) return shelves.emplace_back(Shelf{&NewPage(shelf_height), 0, 0, shelf_height});
  const Shelf& last = shelves.back();
  if (last.Y + last.Height + shelf_height <= last.Page->Height())
    return shelves.emplace_back(Shelf{last.Page, last.X, last.Y + last.Height, shelf_height});
  if (last.X + 2 * ColumnWidth <= PageSize && shelf_height <= last.Page->Height())
    return shelves.emplace_back(Shelf{last.Page, last.X + ColumnWidth, 0, shelf_height});
  return shelves.emplace_back(Shelf{&NewPage(shelf_height), 0, 0, shelf_height});
}

SpriteRegion Write(Texture& texture, int x, int y, Bitmap framed) {
  const Vec2 size(texture.Width(), texture.Height());
  const SpriteRegion region{&texture, Vec2(x + 1, y + 1) / size,
                            Vec2(x + framed.Width - 1, y + framed.Height - 1) / size};
  texture.Write(x, y, framed.Width, framed.Height, std::move(framed.Pixels));
  return region;
}

/// Empties the atlas when it is over budget, at most once in `FramesBetweenEmptyings`. A frame later, once the screen
/// has painted its pictures anew, gives back to the system the memory that painting them, and GL's copies of old pages,
/// left free.
void Tidy() {
  Store& store = TheStore();
  if (++store.Frames == 1) {
    store.Spare.clear();
    GiveBackFreedMemory();
  }
  if (store.Frames < FramesBetweenEmptyings + FramesBetweenChecks) return;
  store.Frames = FramesBetweenEmptyings;
  if (store.Bytes <= ByteBudget()) return;
  store.Frames = 0;
  store.Spare = std::move(store.Pages);
  store.Pages.clear();
  store.Own.clear();
  store.Shelves.clear();
  store.Bytes = 0;
  ++store.Generation;
}

const FrameHook Tidying(Phase::Input, &Tidy);

}  // namespace

SpriteRegion Add(const Bitmap& picture) {
  return AddFramed(Framed(picture));
}

/// Bottom row first, so that row 0 is at v = 0; the copied edges keep filtering from reading a neighbour.
Bitmap Framed(const Bitmap& given) {
  const Bitmap& picture = given.IsEmpty() ? Bitmap(1, 1) : given;
  Bitmap framed(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < framed.Height; ++y) {
    const int row = std::clamp(picture.Height - y, 0, picture.Height - 1);
    std::copy_n(picture.At(0, row), Texture::BytesPerPixel, framed.At(0, y));
    std::copy_n(picture.At(0, row), Texture::BytesPerPixel * picture.Width, framed.At(1, y));
    std::copy_n(picture.At(picture.Width - 1, row), Texture::BytesPerPixel, framed.At(picture.Width + 1, y));
  }
  return framed;
}

SpriteRegion AddFramed(Bitmap framed) {
  const int width = framed.Width;
  const int height = framed.Height;
  if (std::max(width, height) > LargestShared)
    return Write(Made(TheStore().Own, width, height), 0, 0, std::move(framed));
  Shelf& shelf = ShelfFor(width, height);
  shelf.Used += width;
  return Write(*shelf.Page, shelf.X + shelf.Used - width, shelf.Y, std::move(framed));
}

int Generation() {
  return TheStore().Generation;
}

void Empty() {
  Store& store = TheStore();
  store = Store{.Generation = store.Generation + 1};
}

}  // namespace Pellmar::Engine::Atlas
