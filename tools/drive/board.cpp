#include "drive/board.h"

#include <cmath>

#include "characters/mechanics/james_mechanic_controller.h"
#include "engine/render/camera.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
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

bool IsPlaying() {
  const Ref<GameplayController> board = Scenes::Find<GameplayController>();
  return board && board->TakesTaps() && SystemUI::SystemCanvas::OpenScreens().empty();
}

Data Describe(const Ref<Item>& item) {
  Data entry = Data::Map();
  entry.Set("id", item->ID);
  entry.Set("category", EnumName(item->Category));
  entry.Set("type", EnumName(item->Type));
  entry.Set("x", Data());
  entry.Set("y", Data());
  if (const std::optional<Vec2> point = TapPoint(item)) AddPoint(entry, *point);
  entry.Set("outlined", item->Hovered() || item->Hinted());
  entry.Set("scale", item->GetNode().LocalScale().x);
  return entry;
}

Data Describe(const Ref<CharacterMechanics::JamesMechanicController>& crate) {
  Data entry = Data::Map({{"holds", static_cast<int>(crate->Model.Items.size())}, {"x", Data()}, {"y", Data()}});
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
  for (const ItemsData::Item& goal : GoalCardTrayController::Instance()->Objectives()) goals.Set(goal.ID, goal.Count);
  const float time_left = CountdownTimerController::Instance()->TimeLeft();

  answer.Set("items", items);
  answer.Set("crates", crates);
  answer.Set("tray", tray);
  answer.Set("goals", goals);
  answer.Set("time_left", std::isfinite(time_left) ? Data(time_left) : Data());
});

}  // namespace

std::optional<Vec2> TapPoint(const Ref<ISelect>& selectable) {
  const GameplayController& board = *GameplayController::Instance();
  if (!IsPlaying() || !board.MayHover(selectable)) return std::nullopt;
  const auto picks = [&](Vec2 point) { return board.SelectableAt(point) == selectable; };
  for (const Vec2& probe : Probes) {
    Vec2 point =
        glm::round(Camera::Main()->WorldToScreen(selectable->SceneObject().Position() + Vec3(probe.x, 0, probe.y)));
    if (!Rect::Between(Vec2(0), Screen::Size()).Contains(point)) continue;
    const Vec2 reach = Vec2(LeastTarget / 2);
    if (picks(point) && picks(point + reach) && picks(point - reach)) return point;
  }
  return std::nullopt;
}

void AddBoardState(Data& state) {
  state.Set("playing", IsPlaying());
}

}  // namespace Pellmar::Drive
