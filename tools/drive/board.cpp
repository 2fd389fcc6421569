/*
 * Answers the board and heap commands with a snapshot of the current scene, and finds the screen
 * point at which a tap would pick a given item or crate. Both commands read the board's items and
 * throw when the scene has no board. Board describes things as they appear on the screen, through
 * projected extents and tap points, while heap reports world positions and motion. A tap point
 * exists only during play, so the same entry can carry a point in one answer and none in the next.
 */
#include "drive/board.h"

#include <cmath>
#include <limits>

#include "characters/mechanics/james_mechanic_controller.h"
#include "engine/canvas/image.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/items/item_settling.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "services/system/system_canvas.h"

namespace Pellmar::Drive {
namespace {

using namespace Gameplay;

/// Around an item's middle, in world units.
constexpr std::array<Vec2, 13> Probes{{{0, 0},
                                       {0.4F, 0},
                                       {0, 0.4F},
                                       {-0.4F, 0},
                                       {0, -0.4F},
                                       {0.55F, 0.55F},
                                       {-0.55F, 0.55F},
                                       {-0.55F, -0.55F},
                                       {0.55F, -0.55F},
                                       {0.85F, 0},
                                       {0, 0.85F},
                                       {-0.85F, 0},
                                       {0, -0.85F}}};
/// A sliver narrower than this many pixels is no target for a finger.
constexpr float LeastTarget = 8;

/// Screen points, as logical pixels from the top left: [left, top, right, bottom].
class Extent {
 public:
  // Depth is dropped and nothing is clipped, so an extent can reach past the screen's edges and
  // hold negative numbers.
  void Add(Vec3 world) {
    const Vec3 point = Camera::Main()->WorldToScreen(world);
    min_ = glm::min(min_, Vec2(point));
    max_ = glm::max(max_, Vec2(point));
  }

  Data ToData() const {
    // With no point added the bounds are still inverted, which gives an empty value. The y axis is
    // flipped here, so the largest y becomes the top: on a screen 800 high, points (100, 700) and
    // (180, 640) give [100, 100, 180, 160].
    if (min_.x > max_.x) return {};
    return Data::List({Data(RoundToInt(min_.x)), Data(RoundToInt(Screen::Height() - max_.y)), Data(RoundToInt(max_.x)),
                       Data(RoundToInt(Screen::Height() - min_.y))});
  }

 private:
  // Inverted bounds let the first point set both corners. The upper one needs lowest(), since
  // min() is the smallest positive float and would hide negative coordinates.
  Vec2 min_{std::numeric_limits<float>::max()};
  Vec2 max_{std::numeric_limits<float>::lowest()};
};

/// What the models at and below the node cover on the screen, through the corners of their hulls.
Data ModelExtent(const Node& node) {
  Extent extent;
  for (const Ref<MeshRenderer>& mesh : node.GetAllInChildren<MeshRenderer>()) {
    // The model must be checked before its hull is read. If no renderer passes, the extent stays
    // empty.
    if (!mesh->IsEnabled() || mesh->Model.Get() == nullptr) continue;
    const Mat4 to_world = mesh->GetNode().WorldMatrix();
    for (const Vec3& corner : mesh->Model->Hull()) extent.Add(to_world * Vec4(corner, 1));
  }
  return extent.ToData();
}

/// What a canvas node's pictures cover on the screen; a frame may reach past its node's box.
Data PictureExtent(const Node& node) {
  Extent extent;
  for (const Ref<Image>& image : node.GetAllInChildren<Image>()) {
    for (const Vec3& corner : image->GetNode().Box().WorldCorners()) extent.Add(corner);
  }
  return extent.ToData();
}

// True when the scene has a board that takes taps and no system screen is open over it.
bool IsPlaying() {
  const Ref<GameplayController> board = Scenes::Find<GameplayController>();
  return board && board->TakesTaps() && SystemUI::SystemCanvas::OpenScreens().empty();
}

// The coordinates are set empty first, so both keys are present even when nothing can be tapped.
// The facing is added only for an item that has an ItemSettling component.
Data Describe(const Ref<Item>& item) {
  Data entry = Data::Map();
  entry.Set("id", item->ID);
  entry.Set("category", EnumName(item->Category));
  entry.Set("type", EnumName(item->Type));
  entry.Set("x", Data());
  entry.Set("y", Data());
  if (const std::optional<Vec2> point = TapPoint(item)) AddPoint(entry, *point);
  entry.Set("extent", ModelExtent(item->GetNode()));
  entry.Set("outlined", item->Hovered() || item->Hinted());
  entry.Set("scale", item->GetNode().LocalScale().x);
  if (const Ref<ItemSettling> settling = item->Get<ItemSettling>()) entry.Set("facing", settling->Facing());
  return entry;
}

// Follows the item entries in leaving x and y empty when the crate has no tap point.
Data Describe(const Ref<CharacterMechanics::JamesMechanicController>& crate) {
  Data entry = Data::Map({{"holds", static_cast<int>(crate->Model.Items.size())},
                          {"x", Data()},
                          {"y", Data()},
                          {"extent", ModelExtent(crate->GetNode())}});
  if (const std::optional<Vec2> point = TapPoint(crate)) AddPoint(entry, *point);
  return entry;
}

const Command Board("board", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  const Ref<GameplayController> board = Scenes::Find<GameplayController>();
  if (!board) throw std::runtime_error("There is no board in this scene");
  Data items = Data::List();
  for (const Ref<Item>& item : ItemList(board->Items())) items.Push(Describe(item));
  Data crates = Data::List();
  for (const auto& crate : Scenes::FindAll<CharacterMechanics::JamesMechanicController>()) crates.Push(Describe(crate));
  Data tray = Data::List();
  for (const Ref<Item>& item : CollectionTrayController::Instance()->Items()) tray.Push(item->ID);
  Data goals = Data::Map();
  Data cards = Data::List();
  for (const ItemsData::Item& goal : GoalCardTrayController::Instance()->Objectives()) {
    goals.Set(goal.ID, goal.Count);
    // A goal without a card view is skipped, so cards can be shorter than goals and must not be
    // matched to them by index.
    if (const Ref<GoalCardView> card = GoalCardTrayController::Instance()->GetGoalCardView(goal.ID)) {
      cards.Push(PictureExtent(card->GetNode()));
    }
  }
  const float time_left = CountdownTimerController::Instance()->TimeLeft();

  answer.Set("items", items);
  answer.Set("crates", crates);
  answer.Set("tray", tray);
  answer.Set("goals", goals);
  answer.Set("cards", cards);
  answer.Set("tray_extent", PictureExtent(CollectionTrayController::Instance()->View->GetNode()));
  // A time that is not finite is answered as an empty value instead of a number.
  answer.Set("time_left", std::isfinite(time_left) ? Data(time_left) : Data());
  answer.Set("awake", Physics::AwakeCount());
});

Data ToData(Vec3 v) {
  return Data::List({Data(v.x), Data(v.y), Data(v.z)});
}

/// Where each item of the board is in the world and how it moves, to follow a heap as it falls.
const Command Heap("heap", [](Driver& /*driver*/, Arguments& /*arguments*/, Data& answer) {
  const Ref<GameplayController> board = Scenes::Find<GameplayController>();
  if (!board) throw std::runtime_error("There is no board in this scene");
  Data items = Data::List();
  for (const Ref<Item>& item : ItemList(board->Items())) {
    // Items without a rigid body are left out, so this list can be shorter than the one from
    // board.
    const Ref<RigidBody> body = item->Rigidbody();
    if (!body) continue;
    items.Push(Data::Map({{"id", item->ID},
                          {"position", ToData(item->GetNode().Position())},
                          {"velocity", ToData(body->Velocity())},
                          {"spin", ToData(body->AngularVelocity())},
                          {"held", body->IsKinematic()},
                          {"asleep", body->IsSleeping()}}));
  }
  answer.Set("items", items);
  answer.Set("awake", Physics::AwakeCount());
  answer.Set("gravity", ToData(Physics::Gravity()));
});

}  // namespace

// Tries the probes from the middle outwards and returns the first point that picks this very
// object, or nothing when play is halted, the board refuses the hover, or other things cover every
// probe.
std::optional<Vec2> TapPoint(const Ref<ISelect>& selectable) {
  const GameplayController& board = *GameplayController::Instance();
  if (!IsPlaying() || !board.MayHover(selectable)) return std::nullopt;
  const auto picks = [&](Vec2 point) { return board.SelectableAt(point) == selectable; };
  for (const Vec2& probe : Probes) {
    // A probe's second number is an offset along world z, not y. Rounding comes before the tests,
    // so the whole pixel that is returned is the one that was checked.
    Vec2 point =
        glm::round(Camera::Main()->WorldToScreen(selectable->SceneObject().Position() + Vec3(probe.x, 0, probe.y)));
    if (!Rect::Between(Vec2(0), Screen::Size()).Contains(point)) continue;
    const Vec2 reach = Vec2(LeastTarget / 2);
    // The point and two diagonal neighbours, 4 pixels away on both axes, must pick the same
    // object. For (200, 300) these are (204, 304) and (196, 296), so a hit on a thin visible edge
    // is passed over.
    if (picks(point) && picks(point + reach) && picks(point - reach)) return point;
  }
  return std::nullopt;
}

// Uses the same check as TapPoint: while this reports false, no tap point is given.
void AddBoardState(Data& state) {
  state.Set("playing", IsPlaying());
}

}  // namespace Pellmar::Drive
