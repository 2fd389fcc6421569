#include "engine/sprite/atlas.h"

#include <malloc.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/frame.h"
#include "engine/gl/texture.h"
#include "engine/sprite/bitmap.h"

namespace Pellmar::Engine::Atlas {
namespace {

constexpr int PageSize = 2048;
/// A page is laid out in columns of shelves: a shelf that only a few pictures of its height fill wastes less.
constexpr int ColumnWidth = 1024;
constexpr int LargestShared = 800;
constexpr int ShelfStep = 8;
/// What the atlas may hold before it is emptied; once a page has been drawn, GL holds its only copy. A screen that
/// needs more than this lets the atlas grow for a while rather than paint its pictures anew every frame.
constexpr std::size_t ByteBudget = std::size_t{32} << 20U;
constexpr int FramesBetweenEmptyings = 600;

struct Shelf {
  Texture* Page = nullptr;
  int X = 0;
  int Y = 0;
  int Height = 0;
  int Used = 0;
};

struct Store {
  std::deque<Texture> Textures;
  std::vector<Shelf> Shelves;
  std::size_t Bytes = 0;
  int Generation = 1;
  int Frames = 0;
};

Store& TheStore() {
  static Store store;
  return store;
}

Texture& NewTexture(int width, int height) {
  TheStore().Bytes += static_cast<std::size_t>(width) * height * Texture::BytesPerPixel;
  return TheStore().Textures.emplace_back(width, height, Texture::Wrap::Clamp, Texture::Keep::Uploaded);
}

Shelf& ShelfFor(int width, int height) {
  std::vector<Shelf>& shelves = TheStore().Shelves;
  for (Shelf& shelf : shelves) {
    const bool is_snug = shelf.Height >= height && shelf.Height <= height * 3 / 2 + ShelfStep;
    if (is_snug && shelf.Used + width <= ColumnWidth) return shelf;
  }
  const int shelf_height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  if (shelves.empty()) return shelves.emplace_back(Shelf{&NewTexture(PageSize, PageSize), 0, 0, shelf_height});
  const Shelf& last = shelves.back();
  if (last.Y + last.Height + shelf_height <= PageSize)
    return shelves.emplace_back(Shelf{last.Page, last.X, last.Y + last.Height, shelf_height});
  if (last.X + 2 * ColumnWidth <= PageSize)
    return shelves.emplace_back(Shelf{last.Page, last.X + ColumnWidth, 0, shelf_height});
  return shelves.emplace_back(Shelf{&NewTexture(PageSize, PageSize), 0, 0, shelf_height});
}

/// Bottom row first, inside a one-pixel copy of its edges so that filtering never reads a neighbour.
Bitmap Framed(const Bitmap& picture) {
  Bitmap framed(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < framed.Height; ++y) {
    const int row = std::clamp(picture.Height - y, 0, picture.Height - 1);
    std::copy_n(picture.At(0, row), Texture::BytesPerPixel, framed.At(0, y));
    std::copy_n(picture.At(0, row), Texture::BytesPerPixel * picture.Width, framed.At(1, y));
    std::copy_n(picture.At(picture.Width - 1, row), Texture::BytesPerPixel, framed.At(picture.Width + 1, y));
  }
  return framed;
}

SpriteRegion Write(Texture& texture, int x, int y, const Bitmap& framed) {
  texture.Write(x, y, framed.Width, framed.Height, framed.Pixels.data());
  const Vec2 size(texture.Width(), texture.Height());
  return {&texture, Vec2(x + 1, y + 1) / size, Vec2(x + framed.Width - 1, y + framed.Height - 1) / size};
}

/// Now and then empties the atlas when it is over budget, and gives back to the system the memory that painted pictures
/// and GL's copies of old pages left free.
void Tidy() {
  if (++TheStore().Frames < FramesBetweenEmptyings) return;
  if (TheStore().Bytes > ByteBudget) {
    TheStore() = Store{.Textures = {}, .Shelves = {}, .Generation = Generation() + 1};
  } else {
    TheStore().Frames = 0;
  }
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

const FrameHook Tidying(Phase::Input, &Tidy);

}  // namespace

SpriteRegion Add(const Bitmap& picture) {
  const Bitmap framed = Framed(picture.IsEmpty() ? Bitmap(1, 1) : picture);
  if (std::max(framed.Width, framed.Height) > LargestShared) {
    return Write(NewTexture(framed.Width, framed.Height), 0, 0, framed);
  }
  Shelf& shelf = ShelfFor(framed.Width, framed.Height);
  shelf.Used += framed.Width;
  return Write(*shelf.Page, shelf.X + shelf.Used - framed.Width, shelf.Y, framed);
}

int Generation() {
  return TheStore().Generation;
}

}  // namespace Pellmar::Engine::Atlas
