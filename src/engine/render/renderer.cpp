#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <climits>
#include <cmath>
#include <deque>
#include <ranges>

#include "engine/core/input.h"
#include "engine/gl/display.h"
#include "engine/gl/geometry.h"
#include "engine/gl/gl.h"
#include "engine/gl/render_target.h"
#include "engine/gl/texture.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_cache.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {
namespace {

/// Software GL draws in this process's memory, and the megabytes that a frame takes and frees land in other places
/// from one frame to the next: so many frames, so many pages kept. Once a second, those held free go back.
constexpr int FramesBetweenGivingBack = 60;

/// What one camera has to draw.
struct Shot {
  const Camera* Viewer;
  std::vector<VisibleMesh> Meshes;
};

/// What is kept from frame to frame.
struct Resources {
  RenderTarget Multisampled{RenderTarget::Kind::Multisampled};
  MeshPass Meshes;
  StillCache Still;
  /// One for each camera, in drawing order.
  std::deque<ShadowMap> Shadows;
  int FramesSinceGivingBack = 0;
  bool MultisamplingAsked = false;
};

Resources& TheResources() {
  static Resources resources;
  return resources;
}

Display& OpenDisplay() {
  if (Display::Current() == nullptr) throw std::logic_error("Drawing needs an open display");
  return *Display::Current();
}

/// Sprites and text bring their own smooth edges, so a frame without models is spared the cost of multisampling.
bool HasEdges(const Shot& shot) {
  return std::ranges::any_of(shot.Meshes, [](const VisibleMesh& mesh) { return !mesh.Source->Material.IsBackdrop(); });
}

/// An outline meets its meshes' edges sample by sample, and the kept picture of still meshes has one value a pixel.
bool ShowsOutlines() {
  return std::ranges::any_of(Highlight::All(), [](const Highlight* highlight) { return highlight->ShownWidth() > 0; });
}

void Clear(ClearMode mode, Color background) {
  if (mode == ClearMode::Nothing) return;
  glClearColor(background.R, background.G, background.B, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (mode == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
}

bool IsEmpty(const PixelRect& area) {
  return area.Width <= 0 || area.Height <= 0;
}

/// The part of `shown` that `cover` leaves, as a box: a cover that spans it from side to side, or from top to bottom,
/// shortens it from the end that it reaches.
PixelRect Uncovered(PixelRect shown, const PixelRect& cover) {
  if (IsEmpty(shown) || IsEmpty(cover)) return shown;
  const int right = shown.X + shown.Width;
  const int top = shown.Y + shown.Height;
  const int cover_right = cover.X + cover.Width;
  const int cover_top = cover.Y + cover.Height;
  const bool across = cover.X <= shown.X && cover_right >= right;
  const bool along = cover.Y <= shown.Y && cover_top >= top;
  if (across && along) return {};
  if (across && cover.Y <= shown.Y && cover_top > shown.Y) return {shown.X, cover_top, shown.Width, top - cover_top};
  if (across && cover_top >= top && cover.Y < top) return {shown.X, shown.Y, shown.Width, cover.Y - shown.Y};
  if (along && cover.X <= shown.X && cover_right > shown.X)
    return {cover_right, shown.Y, right - cover_right, shown.Height};
  if (along && cover_right >= right && cover.X < right) return {shown.X, shown.Y, cover.X - shown.X, shown.Height};
  return shown;
}

/// The frame's whole pixels inside a box of logical screen pixels, give or take rounding.
PixelRect PixelsInside(const Rect& area, const RenderTarget& frame) {
  constexpr float Rounding = 1e-3F;
  const Vec2 scale = Vec2(frame.Width(), frame.Height()) / Screen::Size();
  const Vec2 min = glm::ceil(area.Min() * scale - Rounding);
  const Vec2 max = glm::floor(area.Max() * scale + Rounding);
  const int left = std::max(0, static_cast<int>(min.x));
  const int bottom = std::max(0, static_cast<int>(min.y));
  const int right = std::min(frame.Width(), static_cast<int>(max.x));
  const int top = std::min(frame.Height(), static_cast<int>(max.y));
  return {left, bottom, right - left, top - bottom};
}

/// One camera's meshes (no source), or a drawable, with what the frame shows of it.
struct Step {
  std::size_t Shot = 0;
  Drawable* Source = nullptr;
  PixelRect Shown;
};

/// In drawing order. What a drawable covers is left out of every step before it.
std::vector<Step> PlanSteps(const std::vector<Shot>& shots, const RenderTarget& frame) {
  std::vector<Step> steps;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    steps.push_back({i});
    const Camera& camera = *shots[i].Viewer;
    const Mat4 view = camera.View();
    std::vector<std::pair<std::pair<int, float>, Drawable*>> entries;
    for (Drawable* drawable : Drawable::All()) {
      if (!drawable->IsSeenBy(camera)) continue;
      const float distance = (view * Vec4(drawable->GetNode().Position(), 1)).z;
      entries.push_back({{drawable->DrawOrder(), -distance}, drawable});
    }
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [order, drawable] : entries) steps.push_back({i, drawable});
  }
  PixelRect shown{0, 0, frame.Width(), frame.Height()};
  for (Step& step : std::views::reverse(steps)) {
    step.Shown = shown;
    if (step.Source != nullptr) shown = Uncovered(shown, PixelsInside(step.Source->Cover(), frame));
  }
  return steps;
}

void DrawMeshes(const Shot& shot, Resources& resources, DrawContext& context) {
  const Camera& camera = *shot.Viewer;
  const bool hidden = context.Shown && IsEmpty(*context.Shown);
  const auto draw = [&] {
    Clear(camera.Clear, camera.Background);
    if (hidden) return;
    context.CutToShown();
    resources.Meshes.Draw(shot.Meshes, context);
  };
  // A picture of part of the view is not one to keep.
  if (context.Shown || camera.Clear != ClearMode::Color || !HasEdges(shot) || ShowsOutlines() || !IsSoftwareGl()) {
    draw();
  } else {
    resources.Still.Draw(camera, shot.Meshes, resources.Multisampled, draw);
  }
  if (!hidden) resources.Meshes.DrawOutlines(shot.Meshes, context);
}

/// Its resolve is what costs, and software GL's first draws with the meshes' programs: the frame is drawn over after
/// them.
void SetUpMultisampling(Resources& resources, const RenderTarget& frame) {
  ShadowMap shadows;
  shadows.Prepare();
  resources.Multisampled.Resize(frame.Width(), frame.Height());
  resources.Multisampled.Bind();
  Clear(ClearMode::Color, Color::Black());
  resources.Meshes.Prepare(shadows);
  resources.Multisampled.CopyColorTo(frame);
}

}  // namespace

void Renderer::PrepareMultisampling() {
  TheResources().MultisamplingAsked = true;
}

DrawStats Renderer::Draw() {
  Resources& resources = TheResources();
  const RenderTarget& frame = OpenDisplay().Frame();
  if (std::exchange(resources.MultisamplingAsked, false)) SetUpMultisampling(resources, frame);
  Sprite::PlacePrepared();
  DrawStats::Current() = {};

  std::vector<Shot> shots;
  for (const Camera* camera : Camera::All()) shots.push_back({camera, FindVisibleMeshes(*camera)});

  // All shadows come first: leaving the frame for another target and coming back is slow on any tiled rasteriser.
  if (resources.Shadows.size() < shots.size()) resources.Shadows.resize(shots.size());
  for (std::size_t i = 0; i < shots.size(); ++i) {
    Guarded([&] { resources.Shadows[i].Update(shots[i].Meshes, shots[i].Viewer->ShadowSoftness); });
  }

  // Whichever camera shows them, the pictures that the frame lacks are painted side by side.
  for (Drawable* drawable : Drawable::All()) {
    if (std::ranges::any_of(shots, [&](const Shot& shot) { return drawable->IsSeenBy(*shot.Viewer); }))
      Guarded([&] { drawable->Prepare(); });
  }

  const bool multisampled = std::ranges::any_of(shots, HasEdges);
  if (multisampled) resources.Multisampled.Resize(frame.Width(), frame.Height());
  (multisampled ? resources.Multisampled : frame).Bind();
  if (shots.empty() || shots.front().Viewer->Clear != ClearMode::Color) Clear(ClearMode::Color, Color::Black());

  const std::vector<Step> steps = PlanSteps(shots, frame);
  const PixelRect whole{0, 0, frame.Width(), frame.Height()};
  for (auto step = steps.begin(); step != steps.end();) {
    const Camera& camera = *shots[step->Shot].Viewer;
    DrawContext context{.Viewer = camera,
                        .View = camera.View(),
                        .ViewProjection = camera.Projection() * camera.View(),
                        .Viewport = whole,
                        .Shadows = resources.Shadows[step->Shot]};
    const auto shown = [&] { return step->Shown == whole ? std::nullopt : std::optional(step->Shown); };
    context.Shown = shown();
    DrawMeshes(shots[step->Shot], resources, context);
    for (const std::size_t shot = (step++)->Shot; step != steps.end() && step->Shot == shot; ++step) {
      if (IsEmpty(step->Shown)) continue;
      context.Shown = shown();
      context.ResetState();
      Guarded([&] { step->Source->Draw(context); });
    }
    context.Shown.reset();
    context.ResetState();
  }
  if (multisampled) resources.Multisampled.CopyColorTo(frame);
  EndBatches();
  if (++resources.FramesSinceGivingBack >= FramesBetweenGivingBack && IsSoftwareGl()) {
    resources.FramesSinceGivingBack = 0;
    GiveBackFreedMemory();
  }
  return DrawStats::Current();
}

void Renderer::Finish() {
  glFinish();
}

void Renderer::SavePng(const std::filesystem::path& file) {
  const RenderTarget& frame = OpenDisplay().Frame();
  std::vector<std::uint8_t> pixels = frame.ReadPixels();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frame.Width(), frame.Height(),
                                         Texture::BytesPerPixel * CHAR_BIT, frame.Width() * Texture::BytesPerPixel,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {} ({})", file.string(), SDL_GetError()));
  }
}

}  // namespace Pellmar::Engine
