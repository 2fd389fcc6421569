#include "engine/sprite/atlas.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <tuple>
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
/// The last frame that drew from a held picture, until one does.
constexpr int Held = std::numeric_limits<int>::max();

/// A band of a page's column. One with nothing on it is free space, which a picture splits. `Stamp` changes whenever
/// it is emptied, so that the regions of its old pictures no longer match it.
struct Shelf {
  Texture* Page = nullptr;  ///< None for a slot that a later band may take.
  int X = 0;
  int Y = 0;
  int Height = 0;
  int Used = 0;
  int Stamp = 0;
  /// The last frame that drew from it.
  int DrawnAt = 0;
};

struct Own {
  std::unique_ptr<Texture> Texture;
  int Stamp = 0;
  int DrawnAt = 0;
};

struct Store {
  std::vector<std::unique_ptr<Texture>> Pages;
  /// Pages that an emptying left with nothing drawn, reused before a page is made: software GL may hold on to a
  /// deleted texture for a while, so a page made anew each time could briefly cost twice its size. Let go a frame
  /// later.
  std::vector<std::unique_ptr<Texture>> Spare;
  /// Pictures too large to share a page.
  std::vector<Own> Owns;
  /// A region names its shelf by place in this, which is never reordered.
  std::vector<Shelf> Shelves;
  std::size_t Bytes = 0;
  int Stamps = 0;
  int Generation = 1;
  int Frame = 0;
  int Frames = 0;
};

std::size_t ByteBudget() {
  return Display::Current() != nullptr && !IsSoftwareGl() ? CardBudget : InProcessBudget;
}

Store& TheStore() {
  static Store store;
  return store;
}

std::size_t BytesOf(const Texture& texture) {
  return static_cast<std::size_t>(texture.Width()) * texture.Height() * Texture::BytesPerPixel;
}

std::unique_ptr<Texture> Made(int width, int height) {
  return std::make_unique<Texture>(width, height, Texture::Wrap::Clamp, Texture::Keep::Uploaded);
}

int AddShelf(const Shelf& shelf) {
  Store& store = TheStore();
  const auto slot = std::ranges::find(store.Shelves, nullptr, &Shelf::Page);
  const int index = static_cast<int>(slot - store.Shelves.begin());
  if (slot == store.Shelves.end()) store.Shelves.emplace_back();
  store.Shelves[index] = shelf;
  store.Shelves[index].Stamp = ++store.Stamps;
  return index;
}

/// `shelf_height` is the height of the first shelf that the page must hold. Its columns are free shelves.
void AddPage(int shelf_height) {
  Store& store = TheStore();
  const auto lower = std::ranges::find_if(LaterPageHeights, [&](int later) { return later >= shelf_height; });
  const int height = store.Pages.size() < FullPages || lower == std::end(LaterPageHeights) ? PageSize : *lower;
  const auto spare = std::ranges::find_if(store.Spare, [&](const auto& page) { return page->Height() == height; });
  if (spare == store.Spare.end()) {
    store.Pages.push_back(Made(PageSize, height));
  } else {
    store.Pages.push_back(std::move(*spare));
    store.Spare.erase(spare);
  }
  store.Bytes += BytesOf(*store.Pages.back());
  for (int x = 0; x < PageSize; x += ColumnWidth) AddShelf({store.Pages.back().get(), x, 0, height});
}

/// A shelf of a snug height with room, else the lowest free one that is high enough, split to the height.
int ShelfFor(int width, int height) {
  const int shelf_height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (int round = 0; round < 2; ++round) {
    const std::vector<Shelf>& shelves = TheStore().Shelves;
    int free = -1;
    for (int i = 0; i < static_cast<int>(shelves.size()); ++i) {
      const Shelf& shelf = shelves[i];
      if (shelf.Page == nullptr || shelf.Height < height || shelf.Used + width > ColumnWidth) continue;
      if (shelf.Height <= height * 3 / 2 + ShelfStep) return i;
      if (shelf.Used == 0 && shelf.Height >= shelf_height && (free < 0 || shelf.Height < shelves[free].Height))
        free = i;
    }
    if (free >= 0) {
      const Shelf rest{shelves[free].Page, shelves[free].X, shelves[free].Y + shelf_height,
                       shelves[free].Height - shelf_height};
      TheStore().Shelves[free].Height = shelf_height;
      if (rest.Height > 0) AddShelf(rest);
      return free;
    }
    AddPage(shelf_height);
  }
  return -1;
}

SpriteRegion Write(Texture& texture, int x, int y, Bitmap framed, int shelf, int stamp) {
  const Vec2 size(texture.Width(), texture.Height());
  const SpriteRegion region{&texture, Vec2(x + 1, y + 1) / size,
                            Vec2(x + framed.Width - 1, y + framed.Height - 1) / size, shelf, stamp};
  texture.Write(x, y, framed.Width, framed.Height, std::move(framed.Pixels));
  return region;
}

/// Empties every shelf that the last frame drew nothing from, joining those that touch in a column, and lets go of the
/// pages left with nothing on them and of the large pictures not drawn. What is drawn stays where it is.
void EmptyUndrawn(Store& store) {
  const int drawn = store.Frame - 1;
  std::erase_if(store.Owns, [&](const Own& own) {
    if (own.DrawnAt >= drawn) return false;
    store.Bytes -= BytesOf(*own.Texture);
    return true;
  });
  for (Shelf& shelf : store.Shelves) {
    if (shelf.Page == nullptr || shelf.DrawnAt >= drawn || shelf.Used == 0) continue;
    shelf.Used = 0;
    shelf.Stamp = ++store.Stamps;
  }
  std::vector<Shelf*> empty;
  for (Shelf& shelf : store.Shelves) {
    if (shelf.Page != nullptr && shelf.Used == 0) empty.push_back(&shelf);
  }
  std::ranges::sort(empty, {}, [](const Shelf* shelf) { return std::tuple(shelf->Page, shelf->X, shelf->Y); });
  for (std::size_t i = 1; i < empty.size(); ++i) {
    Shelf& above = *empty[i - 1];
    Shelf& below = *empty[i];
    if (above.Page != below.Page || above.X != below.X || above.Y + above.Height != below.Y) continue;
    below.Y = above.Y;
    below.Height += above.Height;
    above.Page = nullptr;
  }
  std::erase_if(store.Pages, [&](std::unique_ptr<Texture>& page) {
    const bool is_bare = std::ranges::none_of(
        store.Shelves, [&](const Shelf& shelf) { return shelf.Page == page.get() && shelf.Used > 0; });
    if (!is_bare) return false;
    for (Shelf& shelf : store.Shelves) {
      if (shelf.Page == page.get()) shelf.Page = nullptr;
    }
    store.Bytes -= BytesOf(*page);
    store.Spare.push_back(std::move(page));
    return true;
  });
  ++store.Generation;
}

/// Empties the atlas when it is over budget, at most once in `FramesBetweenEmptyings`. A frame later, once the screen
/// has painted the pictures it newly needs, gives back to the system the memory that painting them, and GL's copies of
/// old pages, left free.
void Tidy() {
  Store& store = TheStore();
  ++store.Frame;
  if (++store.Frames == 1) {
    store.Spare.clear();
    GiveBackFreedMemory();
  }
  if (store.Frames < FramesBetweenEmptyings + FramesBetweenChecks) return;
  store.Frames = FramesBetweenEmptyings;
  if (store.Bytes <= ByteBudget()) return;
  store.Frames = 0;
  EmptyUndrawn(store);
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

SpriteRegion AddFramed(Bitmap framed, bool held) {
  Store& store = TheStore();
  const int width = framed.Width;
  const int height = framed.Height;
  if (std::max(width, height) > LargestShared) {
    Own& own = store.Owns.emplace_back(Own{Made(width, height), ++store.Stamps, held ? Held : store.Frame});
    store.Bytes += BytesOf(*own.Texture);
    return Write(*own.Texture, 0, 0, std::move(framed), -1, own.Stamp);
  }
  const int index = ShelfFor(width, height);
  Shelf& shelf = store.Shelves[index];
  shelf.Used += width;
  shelf.DrawnAt = held ? Held : std::max(shelf.DrawnAt, store.Frame);
  return Write(*shelf.Page, shelf.X + shelf.Used - width, shelf.Y, std::move(framed), index, shelf.Stamp);
}

bool Check(const SpriteRegion& region) {
  Store& store = TheStore();
  if (region.Page == nullptr) return false;
  if (region.Shelf < 0) {
    const auto own = std::ranges::find(store.Owns, region.Stamp, &Own::Stamp);
    if (own == store.Owns.end() || own->Texture.get() != region.Page) return false;
    own->DrawnAt = store.Frame;
    return true;
  }
  if (region.Shelf >= static_cast<int>(store.Shelves.size())) return false;
  Shelf& shelf = store.Shelves[region.Shelf];
  if (shelf.Page != region.Page || shelf.Stamp != region.Stamp) return false;
  shelf.DrawnAt = store.Frame;
  return true;
}

int Generation() {
  return TheStore().Generation;
}

std::size_t HeldBytes() {
  const Store& store = TheStore();
  std::size_t bytes = store.Bytes;
  for (const auto& spare : store.Spare) bytes += BytesOf(*spare);
  return bytes;
}

void Empty() {
  Store& store = TheStore();
  store = Store{.Stamps = store.Stamps, .Generation = store.Generation + 1, .Frame = store.Frame};
}

}  // namespace Pellmar::Engine::Atlas
