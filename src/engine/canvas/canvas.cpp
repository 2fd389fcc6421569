/*
 * Finds, sorts, places and hit-tests canvases, and sums up what a node inherits from the canvases
 * and groups above it. Most of it leans on `RootOf`: a nested canvas takes space and camera from
 * the topmost one, and a null `Viewer` is treated as an overlay, whose world units are those of
 * the screen. `Place` settles the box, pose and scale that the conversions between screen and node
 * then work with. Painting is handed to `PrepareCanvas`, which also yields the cover, and then to
 * `PaintCanvas`.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/canvas_painter.h"
#include "engine/core/frame.h"
#include "engine/core/input.h"
#include "engine/core/shape.h"

namespace Pellmar::Engine {
namespace {

constexpr int OrdersPerLayer = 10'000;
constexpr int OverlayOrder = 1'000'000;

/// Rises from back to front, as the renderer draws.
std::tuple<int, int, float> Frontness(const Canvas& canvas) {
  const Camera* viewer = canvas.Viewer();
  // Overlays take the greatest depth, to rank ahead of what cameras see. Below, z is negated so
  // that the smaller z ranks further forward.
  if (viewer == nullptr) return {std::numeric_limits<int>::max(), canvas.DrawOrder(), 0.0F};
  return {viewer->Depth, canvas.DrawOrder(), -viewer->WorldToViewport(canvas.GetNode().Position()).z};
}

/// Each node's topmost canvas, as found since the tree's shape last changed: particles, the side buttons and drawing
/// ask for it on every frame, and walking up to the root was much of their cost.
struct RootCanvases {
  std::uint64_t Shape = 0;
  std::unordered_map<const Node*, Canvas*> Found;
};

RootCanvases& Roots() {
  static RootCanvases roots;
  return roots;
}

const FrameHook ForgetRoots(Phase::Reset, [] { Roots().Found.clear(); });

}  // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Canvas*> canvases;
  for (Drawable* drawable : All()) {
    auto* canvas = dynamic_cast<Canvas*>(drawable);
    if (canvas != nullptr && canvas->SortsApart()) canvases.push_back(canvas);
  }
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return Frontness(*canvas); });
  // Reversing a stable sort puts the later of two equals in front.
  std::ranges::reverse(canvases);
  return canvases;
}

Canvas* Canvas::RootOf(const Node& node) {
  RootCanvases& roots = Roots();
  // The keys are raw pointers, so nothing found before a change of the tree may be used after it.
  if (roots.Shape != Shape::Changes()) {
    roots.Found.clear();
    roots.Shape = Shape::Changes();
  }
  // A node under no canvas is kept too, as null, which spares it a second walk.
  const auto [kept, added] = roots.Found.try_emplace(&node, nullptr);
  if (!added) return kept->second;
  Canvas* root = nullptr;
  for (const Node* above = &node; above != nullptr; above = above->Parent().Get()) {
    // The walk does not stop at the first canvas, since the last one met is the topmost.
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) root = canvas.Get();
  }
  return kept->second = root;
}

bool Canvas::HasOwnLayer() const {
  const int layer = GetNode().Layer();
  return layer != 0 && layer != RootOf(GetNode())->GetNode().Layer();
}

Engine::Camera* Canvas::Viewer() const {
  const Canvas& root = *RootOf(GetNode());
  if (root.Space == CanvasSpace::Overlay) return nullptr;
  return root.Camera ? root.Camera.Get() : Engine::Camera::Main().Get();
}

void Canvas::Place() {
  if (Space == CanvasSpace::World || !IsRoot()) return;
  const Vec2 fits = Screen::Size() / ReferenceSize;
  // The smaller ratio keeps both sides at or above the reference. A screen of 1080 by 2400 has
  // ratios 1 and 1.25: scale 1 gives a box of 1080 by 2400, while `MatchHeight` takes 1.25 and
  // gives 864 by 1920.
  float scale = MatchHeight ? fits.y : std::min(fits.x, fits.y);
  Node& node = GetNode();
  if (const Vec2 size = Screen::Size() / scale; size != Box().Size()) Box().SetSize(size);

  Vec3 position(Screen::Size() / 2.0F, 0);
  Quat rotation = NoRotation;
  if (const Engine::Camera* viewer = Viewer()) {
    position = viewer->GetNode().Position() + viewer->GetNode().Forward() * PlaneDistance;
    rotation = viewer->GetNode().Rotation();
    // The box was sized above with the plain screen scale. Only now does the scale turn into world
    // units, so that the box fills the view's height at `PlaneDistance`.
    scale *= viewer->ViewHeightAt(PlaneDistance) / Screen::Height();
  }
  // Moving the root makes every pose below it stale, so it is moved only when it must be.
  constexpr float Tolerance = 1e-4F;
  const bool moved = glm::distance(position, node.Position()) > Tolerance;
  const bool turned = glm::length(rotation - node.Rotation()) > Tolerance;
  if (moved && turned) {
    node.SetPositionAndRotation(position, rotation);
  } else if (moved) {
    node.SetPosition(position);
  } else if (turned) {
    node.SetRotation(rotation);
  }
  if (node.LocalScale() != Vec3(scale)) node.SetLocalScale(scale);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Engine::Camera* viewer = Viewer();
  return viewer != nullptr ? viewer->WorldToScreen(world) : world;
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screen) const {
  const Engine::Camera* viewer = Viewer();
  const Ray ray = viewer != nullptr ? viewer->ScreenRay(screen) : Ray{.Origin = Vec3(screen, 0)};
  const Mat4& pose = node.WorldMatrix();
  // Solves pose origin + x * first axis + y * second axis = ray origin + t * direction for x, y
  // and t, of which x and y are the answer.
  const glm::mat3 axes(Vec3{pose[0]}, Vec3{pose[1]}, -ray.Direction);
  // There is no single solution when the ray runs along the plane or an axis has no length.
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  return Vec2(glm::inverse(axes) * (ray.Origin - Vec3(pose[3])));
}

int Canvas::DrawOrder() const {
  // Foreground with order 5 gives 10'005, and 1'010'005 on an overlay. Orders of 10'000 or more
  // reach into the next layer.
  return (Viewer() == nullptr ? OverlayOrder : 0) + static_cast<int>(SortingLayer) * OrdersPerLayer + SortingOrder;
}

bool Canvas::IsSeenBy(const Engine::Camera& camera) const {
  if (!SortsApart()) return false;
  const Canvas& root = *RootOf(GetNode());
  // Only one camera may answer for an overlay, or it would be painted once for each.
  if (Viewer() == nullptr) return &camera == Engine::Camera::All().back();
  if (HasOwnLayer()) return camera.Sees(GetNode());
  return root.Space == CanvasSpace::World ? camera.Sees(root.GetNode()) : &camera == Viewer();
}

void Canvas::Prepare() {
  // Emptied first, so that no earlier cover survives if `PrepareCanvas` throws.
  cover_ = {};
  cover_ = PrepareCanvas(*this);
}

void Canvas::Draw(DrawContext& context) {
  if (Viewer() != nullptr) return PaintCanvas(*this, context.ViewProjection);
  Mat4 screen_to_clip(0);
  screen_to_clip[0].x = 2 / Screen::Width;
  screen_to_clip[1].y = 2 / Screen::Height();
  screen_to_clip[3] = {-1, -1, 0, 1};
  // The matrix drops z and puts everything at one depth, so drawing order alone must decide what
  // lies on top.
  context.SetDepthTest(false);
  PaintCanvas(*this, screen_to_clip);
}

CanvasState CanvasState::Of(const Node& node) {
  return (node.Parent() ? Of(*node.Parent()) : CanvasState()).Entering(node);
}

CanvasState CanvasState::Entering(const Node& node) const {
  CanvasState state = *this;
  state.Drawn &= node.IsActiveSelf();
  for (const auto& component : node.ComponentList()) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      state.Drawn &= canvas->IsEnabled();
      state.TakesInput &= canvas->TakesInput;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsEnabled()) {
      // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
      state.Alpha *= Clamp01(group->Alpha);
      state.Greyed |= group->Greyed;
      state.TakesInput &= group->TakesInput;
      state.Interactable &= group->Interactable;
    }
  }
  return state;
}

Rect ScreenRectOf(Node& node) {
  const Canvas* canvas = Canvas::RootOf(node);
  if (canvas == nullptr || !node.HasBox()) return {};
  // Starts inside out, so the first corner sets both bounds. A turned box gets the upright
  // rectangle around it.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec3& corner : node.Box().WorldCorners()) {
    const Vec2 point = canvas->WorldToScreen(corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

bool IsOnScreen(Node& node) {
  const CanvasState state = CanvasState::Of(node);
  const Rect area = ScreenRectOf(node);
  if (!state.Drawn || state.Alpha <= 0 || area.Width <= 0 || area.Height <= 0) return false;
  // Starts at the parent, because a mask does not cut its own node. A sprite mask counts by its
  // box here.
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (RunningOn<Mask>(*above) != nullptr && !area.Overlaps(ScreenRectOf(*above))) return false;
  }
  return area.Overlaps(Rect::Between(Vec2(0), Screen::Size()));
}

PELLMAR_REGISTER(Canvas)
PELLMAR_REGISTER(CanvasGroup)
PELLMAR_REGISTER(Mask)

}  // namespace Pellmar::Engine
