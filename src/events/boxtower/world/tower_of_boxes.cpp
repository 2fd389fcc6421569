/*
 * Turns the controller's counts and the saved row lengths into a standing stack of boxes, and
 * plays what has changed since it was last shown. InitializeBoxes rebuilds the stack without
 * animation; CheckBoxes plays a fall or a flicker first and drops new boxes in afterwards, so that
 * their indexes follow on from what still stands. The code relies on Boxes[i] filling slot i.
 * SlotCenter finds a slot's place from the saved rows and the grid's cell size, which
 * GetBoxPosition sets from the box at hand.
 */
#include "events/boxtower/world/tower_of_boxes.h"

#include <numeric>

#include "core/extensions/float_extension.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/world/box_tower_supports.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::BoxTower {
namespace {

using Analytics::AnalyticsManager;

// Ten new boxes take about 3 seconds to drop in.
constexpr float NewBoxInterval = 0.3F;
constexpr float FallSeconds = 3;
constexpr float FlickerSeconds = 2;
/// The finger aims at the third unsecured box, which ends the lowest row that falls.
constexpr int FlickedBox = 2;
/// The flags stand in turn right and left of the top rows, each pair this far below the last, in the tower's units.
constexpr float FlagStep = 0.85F;
constexpr float FlagMargin = 0.55F;

BoxTowerController& Rules() {
  return *BoxTowerController::Instance();
}

std::vector<int>& Rows() {
  return BoxTowerController::SaveData().BoxTowerDistribution;
}

std::vector<int>& ToDoBoxes() {
  return BoxTowerController::SaveData().ToDoBoxesIndex;
}

}  // namespace

PELLMAR_REGISTER(TowerOfBoxes)

void TowerOfBoxes::OnEnable() {
  Listen(BoxTowerSupportView::OnRetract, &TowerOfBoxes::SupportRetracted);
  Listen(Rules().OnTestBoxesAdded, &TowerOfBoxes::InitializeBoxes);
  Listen(Rules().OnTestTowerFall, &TowerOfBoxes::InitializeBoxes);
}

void TowerOfBoxes::Initialize(Ref<Node> world) {
  BoxTowerWorld = world;
  InitializeBoxes();
}

// Secured boxes stand straight and the rest are turned. The flags come last because they measure
// by the cell size that placing a box sets.
void TowerOfBoxes::InitializeBoxes() {
  ClearBoxes();
  const int count = Rules().ShownHeight();
  const int secured = BoxTowerController::TotalSecuredBoxes();
  for (int index = 0; index < count; ++index)
    Place(*AddBox(index, std::ranges::count(ToDoBoxes(), index) > 0), index, index >= secured);
  PlaceFlags();
}

void TowerOfBoxes::NewContest() {
  // The rebuild reads both the to-do list and the rows, so both are reset before it.
  ToDoBoxes().clear();
  BoxTowerController::ResetBoxTowerDistribution();
  InitializeBoxes();
}

void TowerOfBoxes::ClearBoxes() {
  GetNode().DestroyChildren();
  Boxes.clear();
  // The flags are children of this node too, so they are destroyed with the boxes and only the
  // references are left to drop.
  flags_.clear();
}

void TowerOfBoxes::PlaceFlags(int boxes) {
  // For 1700 boxes the count is 3: flag 0 stands right and flag 1 left at the top slot's height,
  // flag 2 right again and 0.85 lower. Surplus flags go before the early return, so a tower that
  // sinks below 500 loses its last one.
  const int count = boxes / BoxesPerFlag;
  while (std::ssize(flags_) > count) {
    flags_.back()->Destroy();
    flags_.pop_back();
  }
  if (!FlagTemplate || count == 0) return;
  while (std::ssize(flags_) < count) flags_.push_back(FlagTemplate.Instantiate(GetNode()));
  const Vec3 top = SlotCenter(boxes - 1);
  for (int flag = 0; flag < count; ++flag) {
    const float side = flag % 2 == 0 ? 1.0F : -1.0F;
    const float below = FlagStep * static_cast<float>(flag / 2);
    flags_[flag]->SetLocalPosition({side * (HalfRow(Grid->CellGap.x) + FlagMargin), top.y - below, 0});
  }
}

Ref<BoxTowerBox> TowerOfBoxes::AddBox(int index, bool todo_box) {
  const Template<BoxTowerBox> source(BoxTowerController::GetBoxTowerBox(index, todo_box));
  return Boxes.emplace_back(source.Instantiate(GetNode()));
}

void TowerOfBoxes::Place(const BoxTowerBox& box, int index, bool turned) const {
  box.GetNode().SetLocalPosition(GetBoxPosition(box, index));
  if (turned) box.GetNode().SetLocalEuler({0, FloatExtension::Random({-MaxBoxRotation, MaxBoxRotation}, index), 0});
}

Routine TowerOfBoxes::CheckBoxes() {
  Animating = true;
  if (Rules().JustFallen && Rules().LevelFallenBoxes() > 0) {
    RemoveFallenBoxes();
    co_await Seconds(FallSeconds);
  } else if (Rules().JustFallen && BoxTowerController::TotalSecuredBoxes() > 0) {
    SupportFlickerAnimation();
    co_await Seconds(FlickerSeconds);
  }
  // Counted after the fall, so that the first new box takes the lowest free slot.
  const int first = BoxCount();
  const int new_boxes = Rules().LevelCollectedBoxes();
  const int height = BoxTowerController::Height();
  PlaceFlags(first + new_boxes);
  // The numbers are copied before this, so the routine can go on while a later call does not play
  // the same change again.
  Rules().ResetLevelFallenBoxes();
  Rules().ResetLevelCollectedBoxes();
  // Each new box is made as it is due to show, so that a level that brings a thousand costs no frame more than a few.
  const double start = Clock::Time();
  int placed = 0;
  do {
    co_await NextFrame();
    // The clock decides, not the number of frames: 1 second in, 1 / 0.3 is cut to 3 boxes due, and
    // a long frame catches up with several at once.
    const int due = std::min(static_cast<int>((Clock::Time() - start) / NewBoxInterval), new_boxes);
    for (; placed < due; ++placed) PlaceNewBox(first + placed, placed, height);
  } while (placed < new_boxes);
  Animating = false;
}

void TowerOfBoxes::PlaceNewBox(int index, int placed, int height) {
  const Ref<BoxTowerBox> box = AddBox(index, false);
  box->PlayBoxAddAnim(placed, 0, index == height - 1, false);
  Place(*box, index, true);
  AnalyticsManager::LogTowerAddBox(height, ++BoxesInSession);
}

void TowerOfBoxes::ShootNewBox(Vec3 from_position, float time, const Curve& ease, bool todo_box) {
  if (Rules().BonusCollectedBoxes() <= 0) return;
  // With a height of 10 and 3 bonus boxes pending, this one fills slot 7; once the caller has
  // lowered the count to 2, the next fills slot 8.
  const int index = BoxTowerController::Height() - Rules().BonusCollectedBoxes();
  const Ref<BoxTowerBox> box = AddBox(index, todo_box);
  Node& node = box->GetNode();
  node.SetPosition(from_position);
  // A body cannot be scaled to nothing.
  node.SetLocalScale(0.05F);
  box->PlayBoxAddAnim(0, 0, true, true);
  Tweens::MoveLocal(node, GetBoxPosition(*box, index), time).Eased(ease);
  Tweens::Scale(node, 1, time).Eased(ease);
  node.SetLocalEuler({0, Random::Range(-MaxBoxRotation, MaxBoxRotation), 0});
  BoxTowerController::SaveData().AddTodoBoxIndex(index);
  PlayerSave::Instance()->SaveToCloud();
  PlaceFlags();
}

void TowerOfBoxes::RemoveFallenBoxes() {
  const int fallen = std::min(Rules().LevelFallenBoxes(), BoxCount());
  const int secured = BoxTowerController::TotalSecuredBoxes();
  // With 12 boxes, 6 of them secured and 6 falling, the finger aims at Boxes[8]. If two or fewer
  // fall, it aims at the top box instead.
  const bool has_full_row = fallen > FlickedBox && secured + FlickedBox < BoxCount();
  // The flick gets its own list of references, top box first, so this has to come before the list
  // is cut.
  SpawnFlick(has_full_row ? Boxes[secured + FlickedBox] : TopBox(), {Boxes.rbegin(), Boxes.rbegin() + fallen});
  Boxes.resize(BoxCount() - fallen);
  PlaceFlags();

  // Whole rows go until their lengths cover the fall: with rows of 3, 3 and 1 and 4 fallen, the 1
  // and then a 3 go, which leaves one row of 3.
  for (int removed = 0; removed < fallen && !Rows().empty(); Rows().pop_back()) removed += Rows().back();
  // Indexes from the secured count up pass to other boxes later, which a rebuild must not show as
  // to-do boxes.
  std::erase_if(ToDoBoxes(), [secured](int index) { return index >= secured; });
  PlayerSave::Instance()->SaveToCloud();
  AnalyticsManager::LogTowerCollapse(BoxTowerController::Height(), BoxTowerController::ContestDay());
}

void TowerOfBoxes::SpawnFlick(const Ref<BoxTowerBox>& beside, std::vector<Ref<BoxTowerBox>> to_knock) const {
  if (!beside) return;
  const Vec3 position = beside->GetNode().Position() + Vec3(Grid->CellSize.x, 0, 0);
  FlickTemplate.Instantiate(position, NoRotation, BoxTowerWorld)->Initialize(std::move(to_knock));
}

void TowerOfBoxes::SupportRetracted(float retract_time) {
  // Targets come from the secured count as it is now, so newly secured boxes close their gaps, and
  // the loose ones above settle on their new rows.
  for (int index = 0; index < std::min(BoxTowerController::Height(), BoxCount()); ++index) {
    Node& node = Boxes[index]->GetNode();
    Tweens::MoveLocal(node, GetBoxPosition(*Boxes[index], index), retract_time);
    Tweens::RotateLocal(node, NoRotation, retract_time);
  }
}

void TowerOfBoxes::UpdateBoxTowerDistribution() const {
  const int secured = BoxTowerController::TotalSecuredBoxes();
  // With 5 secured and rows of 3, 3 and 3, the last secured box is in row 1, column 1. The rows
  // become 3 and 2, so box 5 opens row 2.
  if (secured > 0) {
    const Cell last = GetBoxDistribution(secured - 1);
    Rows().resize(last.Row + 1);
    Rows().back() = last.Column + 1;
  } else {
    Rows().clear();
  }
  PlayerSave::Instance()->SaveToCloud();
}

TowerOfBoxes::Cell TowerOfBoxes::GetBoxDistribution(int index) const {
  std::vector<int>& rows = Rows();
  for (int row = 0;; ++row) {
    // With rows of 3, 3 and 1, index 5 is column 2 of row 1, while index 7 passes all three and
    // opens a new row. The minimum of 1 keeps the loop from adding empty rows for ever.
    if (row == std::ssize(rows)) rows.push_back(std::max(1, MaxRowLength));
    if (index < rows[row]) return {index, row};
    index -= rows[row];
  }
}

int TowerOfBoxes::BoxDistributionCount() {
  return std::accumulate(Rows().begin(), Rows().end(), 0);
}

Vec3 TowerOfBoxes::GetBoxPosition(const BoxTowerBox& box, int index) const {
  // SlotCenter and HalfRow read this size, so it must be set first; it also stays behind for later
  // callers such as TowerTop.
  Grid->CellSize = box.Size();
  return SlotCenter(index) - Vec3(0, box.Center().y, 0);
}

Vec3 TowerOfBoxes::SlotCenter(int index) const {
  const auto [column, row] = GetBoxDistribution(index);
  const Vec3 gap = index < BoxTowerController::TotalSecuredBoxes() ? Vec3(0) : Grid->CellGap;
  // The grid is shared, so the slot's gap is put in for one call and the loose gap is restored
  // right after.
  const Vec3 loose_gap = std::exchange(Grid->CellGap, gap);
  const Vec3 center = Grid->CellCenterLocal(column, row);
  Grid->CellGap = loose_gap;

  // A gap of 0.3 allows a jitter of 0.1 either way; a secured box has no gap and so no jitter.
  const float jitter = FloatExtension::Random({-gap.x / 3, gap.x / 3}, ApplySeed(ClockSeed) + index);
  return center + Vec3(jitter - HalfRow(gap.x), 0, 0);
}

Vec3 TowerOfBoxes::TowerTop() const {
  const int height = BoxTowerController::Height();
  return GetNode().LocalToWorld(height > 0 ? SlotCenter(height - 1) : Vec3(0));
}

void TowerOfBoxes::Flick() const {
  if (Boxes.empty() || Rows().empty()) return;
  // The boxes are passed as a copy: neither the list nor the saved rows lose anything here.
  SpawnFlick(Boxes[std::clamp(Rows().back() - 1, 0, BoxCount() - 1)], Boxes);
}

void TowerOfBoxes::TestPlaceObjectsWithGrid() {
  // The floor of 0 matters for a negative TestBoxes, which would otherwise keep the loop popping
  // from an empty list.
  for (; BoxCount() > std::max(0, TestBoxes); Boxes.pop_back()) Boxes.back()->Destroy();
  while (BoxCount() < TestBoxes) AddBox(BoxCount(), false)->PlayBoxAddAnim(0, 0, false, false);
  for (int index = 0; index < BoxCount(); ++index) Place(*Boxes[index], index, true);
}

}  // namespace Pellmar::BoxTower
