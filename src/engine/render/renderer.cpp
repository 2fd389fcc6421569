#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <climits>
#include <deque>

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
};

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

void DrawMeshes(const Shot& shot, Resources& resources, DrawContext& context) {
  const Camera& camera = *shot.Viewer;
  const auto draw = [&] {
    Clear(camera.Clear, camera.Background);
    resources.Meshes.Draw(shot.Meshes, context);
  };
  if (camera.Clear != ClearMode::Color || !HasEdges(shot) || ShowsOutlines() || !IsSoftwareGl()) return draw();
  resources.Still.Draw(camera, shot.Meshes, resources.Multisampled, draw);
}

void DrawDrawables(DrawContext& context) {
  struct Entry {
    std::pair<int, float> Order;
    Drawable* Source;
  };
  std::vector<Entry> entries;
  for (Drawable* drawable : Drawable::All()) {
    if (!drawable->IsSeenBy(context.Viewer)) continue;
    const float distance = (context.View * Vec4(drawable->GetNode().Position(), 1)).z;
    entries.push_back({{drawable->DrawOrder(), -distance}, drawable});
  }
  std::ranges::stable_sort(entries, {}, &Entry::Order);
  for (const Entry& entry : entries) {
    context.ResetState();
    Guarded([&] { entry.Source->Draw(context); });
  }
  context.ResetState();
}

}  // namespace

DrawStats Renderer::Draw() {
  static Resources resources;
  const RenderTarget& frame = OpenDisplay().Frame();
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

  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Camera& camera = *shots[i].Viewer;
    DrawContext context{.Viewer = camera,
                        .View = camera.View(),
                        .ViewProjection = camera.Projection() * camera.View(),
                        .Viewport = {0, 0, frame.Width(), frame.Height()},
                        .Shadows = resources.Shadows[i]};
    DrawMeshes(shots[i], resources, context);
    resources.Meshes.DrawOutlines(shots[i].Meshes, context);
    DrawDrawables(context);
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
