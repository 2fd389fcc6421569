/*
 * Builds what is to be drawn: one template, or a grid of labelled models or sprites. For a grid,
 * Sheet fixes its columns from the number of paths, then hands out cells in order, and the caller
 * places a picture at each centre it gets back. ShowTemplate keeps its node in `shown`, which Call
 * works on, so Call has to come after it. Layout reads the Screen size, which must be set
 * beforehand.
 */
#include "view/views.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"

namespace Pellmar::View {

using namespace Engine;

namespace {

// Shares of a cell's side and of the space given. Label and picture take 0.94 of the height
// together, leaving a margin.
constexpr float LabelShare = 0.14F;
constexpr float PictureShare = 0.8F;

Ref<Node> shown;

Ref<Camera> AddCamera(Color background) {
  const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
  camera->Background = background;
  return camera;
}

Ref<Node> AddCanvas() {
  const Ref<Node> canvas = Node::Create("Canvas");
  canvas->Add<Canvas>();
  return canvas;
}

/// Looks down on all meshes, or along z at the origin when there are none.
void Frame(Camera& camera) {
  constexpr float EmptyDistance = 20;
  constexpr float DistancePerSize = 2.2F;
  // Returns early because the bounds below start from the first mesh.
  if (MeshRenderer::All().empty()) return camera.GetNode().SetPosition({0, 0, -EmptyDistance});
  Bounds all = MeshRenderer::All().front()->WorldBounds();
  for (const MeshRenderer* mesh : MeshRenderer::All()) {
    all.Include(mesh->WorldBounds().Min);
    all.Include(mesh->WorldBounds().Max);
  }
  // The distance follows the diagonal: bounds of 3 by 0 by 4 have length 5 and put the camera 11
  // above their centre.
  camera.GetNode().SetPosition(all.Center() + Direction::Up * glm::length(all.Size()) * DistancePerSize);
  // Looking straight down, Up would be parallel to the view, so Forward orients the picture.
  camera.GetNode().LookAt(all.Center(), Direction::Forward);
}

/// Square cells, as large as will fit the screen, each with a label at its foot. World units are logical pixels.
class Sheet {
 public:
  // Adds columns until the whole rows that fit hold `count` cells. On a 1200 by 1600 screen, five
  // items fail with one column (1 cell) and two (4), and get three (12 cells of side 400).
  Sheet(int count, Color background) : dark_(background.G < 0.5F) {
    while (columns_ * static_cast<int>(Screen::Height() / Side()) < count) ++columns_;
    const Ref<Camera> camera = AddCamera(background);
    camera->Orthographic = true;
    camera->OrthographicSize = Screen::Height() / 2;
    camera->Far = 2 * Screen::Height();
    camera->ShadowSoftness = 0;
    // Puts the origin at the lower left corner and the z = 0 plane midway through the camera's
    // range.
    camera->GetNode().SetPosition({Screen::Size() / 2.0F, -Screen::Height()});
    canvas_ = AddCanvas();
  }

  float PictureSide() const { return Side() * PictureShare; }

  /// Labels the next cell and answers the centre of its picture.
  Vec2 AddCell(const std::string& label) {
    const int row = cells_ / columns_;
    // Bottom middle of the cell, filling rows from the top. With three columns of side 400 and
    // height 1600, the fifth cell has its foot at (600, 800).
    const Vec2 foot = Vec2(0, Screen::Height()) + Vec2(cells_ % columns_ + 0.5, -row - 1) * Side();
    const float label_height = Side() * LabelShare;
    ++cells_;

    const Ref<Text> text = AddBox(foot + Vec2(0, label_height / 2), {Side(), label_height})->Add<Text>();
    text->Value = label;
    text->Size = label_height * PictureShare / canvas_->WorldScale().x;
    text->Wrap = false;
    text->Color = dark_ ? Color::White() : Color::Black();
    // Halfway between the label's top and the cell's top: for side 400 the label takes 56, so the
    // centre is 228 above the foot.
    return foot + Vec2(0, (Side() + label_height) / 2);
  }

  Ref<Node> AddBox(Vec2 center, Vec2 size) {
    const Ref<Node> box = Node::Create("Box", canvas_);
    // Sizes are in canvas units, so dividing by the canvas scale makes the box come out at `size`
    // in world units.
    box->Box().SetSize(size / canvas_->WorldScale().x);
    box->SetPosition({center, 0});
    return box;
  }

 private:
  float Side() const { return Screen::Width / static_cast<float>(columns_); }

  bool dark_;
  int columns_ = 1;
  int cells_ = 0;
  Ref<Node> canvas_;
};

}  // namespace

void ShowTemplate(const std::string& path, Color background) {
  constexpr std::string_view SceneFolder = "Scenes/";
  if (path.starts_with(SceneFolder)) {
    Scenes::LoadNow(path.substr(SceneFolder.size()));
    shown = Scenes::Current();
    return;
  }
  const Ref<Camera> camera = AddCamera(background);
  const Ref<Node> canvas = AddCanvas();
  shown = Template<>(path).Instantiate(canvas, [](Node& root) {
    // Roots that are not canvas boxes, or that carry a camera, leave the canvas with their own
    // local pose, so its scale does not affect them.
    if (!root.HasBox() || root.Get<Camera>()) root.SetParent(nullptr, Keep::LocalPose);
    root.SetActive(true);
  });
  // More than one camera means the template brought its own, which then replaces the one added
  // here.
  if (Camera::All().size() > 1) return camera->SetEnabled(false);
  Frame(*camera);
}

void Call(const std::string& operation) {
  Operation(Data(operation), *shown)();
}

void ShowModels(const std::vector<std::string>& paths, Vec3 turn, Color background) {
  const Quat top_to_camera = AngleAxis(-90, Direction::Right);
  Sheet sheet(static_cast<int>(paths.size()), background);
  for (const std::string& path : paths) {
    const Asset<Model> model(path);
    // Skipped before AddCell, so a model that fails to load leaves no gap.
    if (model.Get() == nullptr) continue;
    const Vec2 center = sheet.AddCell(fmt::format("{} {}", model.Name(), model->Mesh().TriangleCount()));
    const Vec3 size = model->LocalBounds().Size();
    const Ref<Node> node = Node::Create(path);
    node->Add<MeshRenderer>()->Model = model;
    // The right-hand rotation applies first: the top is tipped towards the camera, then `turn`
    // acts on that.
    node->SetRotation(FromEuler(turn) * top_to_camera);
    node->SetLocalScale(sheet.PictureSide() / std::max({size.x, size.y, size.z}));
    // Must follow rotation and scale, which LocalToWorld takes in; subtracting the transformed
    // centre puts the middle of the bounds, not the model's origin, in the cell.
    node->SetPosition(Vec3(center, 0) - node->LocalToWorld(model->LocalBounds().Center()));
  }
}

void ShowSprites(const std::vector<std::string>& paths, Color background) {
  Sheet sheet(static_cast<int>(paths.size()), background);
  for (const std::string& path : paths) {
    const Asset<Sprite> sprite(path);
    const Ref<Image> image = sheet.AddBox(sheet.AddCell(sprite.Name()), Vec2(sheet.PictureSide()))->Add<Image>();
    image->Sprite = sprite;
    image->Type = ImageType::KeepAspect;
  }
}

}  // namespace Pellmar::View
