#include "engine/sprite/atlas.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <memory>
#include <set>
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
/// What a frame may paint anew of the pictures drawn from lent pages: the pixels started on other threads, and the time
/// spent on this one. A full screen repaints within a few frames, each some milliseconds slower.
constexpr std::size_t RenewedBytesPerFrame = std::size_t{2} << 20U;
constexpr std::chrono::steady_clock::duration RenewedTimeHerePerFrame = std::chrono::milliseconds(4);

/// A page that the emptied atlas keeps whole when over half of it is still drawn, since then painting its pictures anew
/// would free little and cost a new page meanwhile.
constexpr std::size_t KeptShare = 2;

struct Shelf {
  Texture* Page = nullptr;
  int X = 0;
  int Y = 0;
  int Height = 0;
  int Used = 0;
};

/// A page of an emptied atlas, which holds the pictures of generations `Since` to `Generation`.
struct LentPage {
  std::unique_ptr<Texture> Page;
  bool IsOwn = false;
  int Since = 0;
  int Generation = 0;
  /// The last frame that drew from it.
  int DrawnAt = 0;
  std::vector<Shelf> Shelves;
  /// The pictures that the frame which emptied the atlas drew from it, by corner, and their bytes.
  std::set<std::pair<int, int>> Drawn;
  std::size_t DrawnBytes = 0;
};

struct Store {
  std::vector<std::unique_ptr<Texture>> Pages;
  /// The oldest generation whose pictures each of `Pages` holds.
  std::map<const Texture*, int> Since;
  /// Pictures too large to share a page.
  std::vector<std::unique_ptr<Texture>> Own;
  std::vector<LentPage> Lent;
  /// Lent pages taken back, reused before any page is made: software GL may hold on to a deleted texture for a while,
  /// so a page made anew could briefly cost twice its size. Let go once no page is lent.
  std::vector<std::unique_ptr<Texture>> Spare;
  std::vector<Shelf> Shelves;
  /// Of `Pages` and `Own`.
  std::size_t Bytes = 0;
  int Generation = 1;
  int Frames = 0;
  /// Frames since the start.
  int Frame = 0;
  std::size_t RenewedBytes = 0;
  std::chrono::steady_clock::duration RenewedHere{};
  int EmptiedAt = 0;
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

std::size_t BytesOf(const Texture& texture) {
  return BytesOf(texture.Width(), texture.Height());
}

Texture& Made(std::vector<std::unique_ptr<Texture>>& textures, int width, int height) {
  TheStore().Bytes += BytesOf(width, height);
  return *textures.emplace_back(
      std::make_unique<Texture>(width, height, Texture::Wrap::Clamp, Texture::Keep::Uploaded));
}

/// `shelf_height` is the height of the first shelf that the page must hold. While pages are lent, a spare one of any
/// height that holds the shelf serves, and a page made anew is only as high as the shelf needs.
Texture& NewPage(int shelf_height) {
  Store& store = TheStore();
  const auto lower = std::ranges::find_if(LaterPageHeights, [&](int later) { return later >= shelf_height; });
  const bool is_full = (store.Pages.size() < FullPages && store.Lent.empty()) || lower == std::end(LaterPageHeights);
  const int height = is_full ? PageSize : *lower;
  auto spare = std::ranges::find_if(store.Spare, [&](const auto& page) { return page->Height() == height; });
  if (spare == store.Spare.end() && !store.Lent.empty()) {
    spare = std::ranges::min_element(store.Spare, {}, [&](const auto& page) {
      return page->Height() >= shelf_height ? page->Height() : PageSize + page->Height();
    });
    if (spare != store.Spare.end() && (*spare)->Height() < shelf_height) spare = store.Spare.end();
  }
  if (spare == store.Spare.end()) {
    Texture& made = Made(store.Pages, PageSize, height);
    store.Since[&made] = store.Generation;
    return made;
  }
  store.Since[spare->get()] = store.Generation;
  store.Bytes += BytesOf(**spare);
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
                            Vec2(x + framed.Width - 1, y + framed.Height - 1) / size, TheStore().Generation};
  texture.Write(x, y, framed.Width, framed.Height, std::move(framed.Pixels));
  return region;
}

/// Lends every page and texture, and starts anew.
void Lend(Store& store) {
  for (auto* textures : {&store.Pages, &store.Own}) {
    for (std::unique_ptr<Texture>& page : *textures) {
      LentPage& lent = store.Lent.emplace_back();
      lent.IsOwn = textures == &store.Own;
      const auto since = store.Since.find(page.get());
      lent.Since = lent.IsOwn || since == store.Since.end() ? store.Generation : since->second;
      lent.Generation = store.Generation;
      lent.DrawnAt = store.Frame - 1;
      std::ranges::copy_if(store.Shelves, std::back_inserter(lent.Shelves),
                           [&](const Shelf& shelf) { return shelf.Page == page.get(); });
      lent.Page = std::move(page);
    }
    textures->clear();
  }
  store.Since.clear();
  store.Shelves.clear();
  store.Bytes = 0;
  ++store.Generation;
  store.EmptiedAt = store.Frame;
}

/// After the frame that emptied the atlas, keeps whole the pages that it mostly drew from: their pictures stay where
/// they are, and their shelves take more.
void KeepMostlyDrawn(Store& store) {
  for (LentPage& lent : store.Lent) {
    if (lent.IsOwn || lent.DrawnAt < store.Frame - 1 || lent.DrawnBytes * KeptShare < BytesOf(*lent.Page)) continue;
    store.Since[lent.Page.get()] = lent.Since;
    store.Bytes += BytesOf(*lent.Page);
    store.Shelves.insert(store.Shelves.end(), lent.Shelves.begin(), lent.Shelves.end());
    store.Pages.push_back(std::move(lent.Page));
  }
  std::erase_if(store.Lent, [](const LentPage& lent) { return lent.Page == nullptr; });
}

/// Takes back the lent pages that the last frame did not draw from. Once none is lent, gives back to the system the
/// memory that painting the pictures anew, and GL's copies of old pages, left free.
void TakeBack(Store& store) {
  if (store.Lent.empty()) return;
  if (store.Frame == store.EmptiedAt + 1) KeepMostlyDrawn(store);
  for (LentPage& lent : store.Lent) {
    if (lent.DrawnAt >= store.Frame - 1) continue;
    if (!lent.IsOwn) store.Spare.push_back(std::move(lent.Page));
    lent.Page.reset();
  }
  std::erase_if(store.Lent, [](const LentPage& lent) { return lent.Page == nullptr; });
  if (!store.Lent.empty()) return;
  store.Spare.clear();
  GiveBackFreedMemory();
}

/// Empties the atlas when it is over budget, at most once in `FramesBetweenEmptyings` and never while it still lends
/// pages. The frame that empties it paints nothing anew yet, so that the pages it does not draw from are taken back
/// before any picture needs a place.
void Tidy() {
  Store& store = TheStore();
  ++store.Frame;
  store.RenewedBytes = 0;
  store.RenewedHere = {};
  TakeBack(store);
  if (++store.Frames < FramesBetweenEmptyings + FramesBetweenChecks) return;
  store.Frames = FramesBetweenEmptyings;
  if (store.Bytes <= ByteBudget() || !store.Lent.empty()) return;
  store.Frames = 0;
  Lend(store);
  store.RenewedBytes = RenewedBytesPerFrame;
  store.RenewedHere = RenewedTimeHerePerFrame;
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

Standing Check(SpriteRegion& region) {
  Store& store = TheStore();
  if (region.Page == nullptr) return Standing::Gone;
  if (region.Generation == store.Generation) return Standing::Current;
  if (const auto kept = store.Since.find(region.Page); kept != store.Since.end() && region.Generation >= kept->second) {
    region.Generation = store.Generation;
    return Standing::Current;
  }
  const auto lent = std::ranges::find_if(store.Lent, [&](const LentPage& page) {
    return page.Page.get() == region.Page && region.Generation >= page.Since && region.Generation <= page.Generation;
  });
  if (lent == store.Lent.end()) return Standing::Gone;
  if (!lent->IsOwn) {
    lent->DrawnAt = store.Frame;
    const Vec2 size(region.Page->Width(), region.Page->Height());
    const glm::ivec2 corner = glm::round(region.UvMin * size);
    const glm::ivec2 extent = glm::round((region.UvMax - region.UvMin) * size);
    if (store.Frame == store.EmptiedAt && lent->Drawn.emplace(corner.x, corner.y).second)
      lent->DrawnBytes += BytesOf(extent.x + 2, extent.y + 2);
    return Standing::Lent;
  }
  store.Bytes += BytesOf(*lent->Page);
  store.Own.push_back(std::move(lent->Page));
  store.Lent.erase(lent);
  region.Generation = store.Generation;
  return Standing::Current;
}

bool MayRenew(int width, int height) {
  Store& store = TheStore();
  if (store.RenewedBytes >= RenewedBytesPerFrame) return false;
  store.RenewedBytes += BytesOf(width, height);
  return true;
}

bool MayRenewHere() {
  return TheStore().RenewedHere < RenewedTimeHerePerFrame;
}

RenewingHere::~RenewingHere() {
  TheStore().RenewedHere += std::chrono::steady_clock::now() - start_;
}

int Generation() {
  return TheStore().Generation;
}

bool Lends() {
  return !TheStore().Lent.empty();
}

std::size_t HeldBytes() {
  const Store& store = TheStore();
  std::size_t bytes = store.Bytes;
  for (const LentPage& lent : store.Lent) bytes += BytesOf(*lent.Page);
  for (const auto& spare : store.Spare) bytes += BytesOf(*spare);
  return bytes;
}

void Empty() {
  Store& store = TheStore();
  store = Store{.Generation = store.Generation + 1, .Frame = store.Frame};
}

}  // namespace Pellmar::Engine::Atlas
