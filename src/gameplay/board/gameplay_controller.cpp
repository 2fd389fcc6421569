/*
 * Turns the first touch of a frame into hovering and taps, and runs the timed steps of a level.
 * FindUnderFinger searches early in the frame; HandleInput then uses that result, hovers what the
 * finger is on and collects it when the finger lifts. The level's events lock the input and start
 * routines on level_span_, which StopLevelRoutines ends together. hovered_ is carried from frame
 * to frame, while other code may take the item away, so it is checked against the board before
 * use.
 */
#include "gameplay/board/gameplay_controller.h"

#include "characters/mechanics/james_mechanic_controller.h"
#include "core/screen_util.h"
#include "effects/effects_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "gameplay/board/picking.h"
#include "gameplay/board/play_area.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/level/pause_popup.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(GameplayController)

namespace {

constexpr float RayLength = 100;
/// In logical pixels.
constexpr float StillFinger = 12;
constexpr float LevelStartDelay = 0.5F;
constexpr float FirstBoundsCheckDelay = 5;

void Vanish(Node& object) {
  EffectsController::Instance()->ShowEffect("Remove_Item_EndLevel", object.Position(),
                                            {.Placing = EffectPlacing::World_Overlay});
  object.Destroy();
}

void Recover(const Item& stray) {
  stray.GetNode().SetPosition(LevelController::Instance()->SpawnPoint()->Position());
  // It may have been falling for seconds.
  stray.Rigidbody()->SetVelocity(Vec3(0));
}

/// After the canvas has had the touch, and before the physics steps.
const FrameHook FingerHook(Phase::Start, &GameplayController::FindUnderFinger);

}  // namespace

void GameplayController::OnCreate() {
  Base::OnCreate();
  if (const Ref<Camera> camera = Camera::Main()) ScreenUtil::Initialize(*camera, Orientation::Portrait);
}

void GameplayController::OnEnable() {
  Listen(LevelController::OnLevelBeginLoad, &Self::OnLevelBeginLoad);
  Listen(LevelController::OnLevelStarted, &Self::OnLevelStarted);
  Listen(LevelController::OnLevelFail, &Self::LevelFailed);
  Listen(LevelController::OnLevelComplete, &Self::LevelCompleted);
  Listen(PausePopup::OnPause, &Self::LockInput);
  Listen(PausePopup::OnResume, &Self::UnlockInput);
  enabled_ = this;
}

void GameplayController::OnDisable() {
  // Another board may have been enabled before this one goes; clearing without the test would cut
  // that one off from the early search.
  if (enabled_ == this) enabled_ = nullptr;
}

bool GameplayController::IsOnBoard(const Ref<Item>& item) {
  return item && std::ranges::count(Items(), item) > 0;
}

bool GameplayController::HasRoomInTray(int count) {
  return CollectionTrayController::Instance()->VacantItemHolderCount() >= count;
}

bool GameplayController::InputLocked() const {
  return input_locked_ || PopUpsManager::PopUpOpen();
}

bool GameplayController::TakesTaps() const {
  // Leaving the pause popup lifts the lock, also before play has begun or after it has ended.
  return play_began_ && !InputLocked() && !LevelController::Instance()->HasEnded() &&
         !FTUE::FTUEController::Instance()->BlockGameplay();
}

Ref<ISelect> GameplayController::SelectableAt(Vec2 screen_point) const {
  return PickSelectable(Camera::Main()->ScreenRay(screen_point), RayLength, ItemsLayerMask);
}

// Restricts touches in two tutorials only. Once TryCollectItem has cleared FTUEItem, no further
// item passes during the first level's tutorial.
bool GameplayController::MayHover(const Ref<ISelect>& selectable) const {
  using CharacterMechanics::JamesMechanicController;
  const FTUEType tutorial = FTUE::FTUEController::Instance()->CurrentType();
  if (tutorial == FTUEType::JamesMechanic1)
    return selectable.As<JamesMechanicController>() == JamesMechanicController::FtueCrate;
  return tutorial != FTUEType::Level1 || selectable.As<Item>() == FTUEItem;
}

void GameplayController::FindUnderFinger() {
  const Ref<GameplayController> board = enabled_;
  if (!board || Input::Touches().empty() || !board->TakesTaps()) return;
  // SelectableUnder may hand back hovered_ itself, so one taken since the last frame has to go
  // first.
  if (!board->IsStillThere(board->hovered_)) board->hovered_ = nullptr;
  board->under_finger_ = board->SelectableUnder(Input::Touches().front());
  board->found_in_frame_ = Clock::FrameCount();
}

void GameplayController::HandleInput() {
  if (!TakesTaps()) return;
  if (!IsStillThere(hovered_)) hovered_ = nullptr;

  if (Input::Touches().empty()) return ResetHoveredSelectable();
  const Touch& touch = Input::Touches().front();
  // A lifted finger finds nothing, as SelectableUnder answers null once the touch is over; that is
  // how the lift reaches the tap branch. Something that MayHover refuses leaves the earlier hover
  // as it was.
  if (const Ref<ISelect> selectable = UnderFinger(touch)) {
    if (MayHover(selectable)) MouseOverSelectable(selectable);
  } else if (touch.Phase == TouchPhase::Ended && hovered_) {
    // hovered_ is emptied before the collecting starts, so nothing called from there finds the
    // tapped object still hovered.
    const Ref<ISelect> tapped = std::exchange(hovered_, nullptr);
    tapped->Hover(false, true);
    TryCollectSelectable(tapped);
  } else {
    ResetHoveredSelectable();
  }
}

Ref<ISelect> GameplayController::UnderFinger(const Touch& touch) {
  // The board may have begun to take taps since the early search.
  if (found_in_frame_ != Clock::FrameCount()) return SelectableUnder(touch);
  // The early result is used up once, and checked again because the item may have been taken since
  // the search.
  const Ref<ISelect> found = std::exchange(under_finger_, nullptr);
  return IsStillThere(found) ? found : nullptr;
}

Ref<ISelect> GameplayController::SelectableUnder(const Touch& touch) {
  if (touch.IsOver()) return nullptr;
  // A hovered item swells and stirs its neighbours, which must not steal a finger that has not moved.
  if (hovered_ && touch.Phase != TouchPhase::Began && glm::distance(touch.Position, picked_at_) < StillFinger)
    return hovered_;
  // Moves only with a real search, so small drifts add up against it: after three moves of 5
  // pixels in one direction the finger is 15 away, beyond StillFinger, and the board is searched
  // anew.
  picked_at_ = touch.Position;
  return SelectableAt(touch.Position);
}

// An item can exist and yet be off the board, for instance in the tray, so it has to be on the
// list; other selectables need only exist.
bool GameplayController::IsStillThere(const Ref<ISelect>& selectable) {
  const Ref<Item> item = selectable.As<Item>();
  return item ? IsOnBoard(item) : static_cast<bool>(selectable);
}

// Runs in each frame in which the finger rests on something, so the same object is told
// repeatedly; only a change of target ends the old hover.
void GameplayController::MouseOverSelectable(const Ref<ISelect>& selectable) {
  selectable->Hover(true, false);
  if (hovered_ != selectable) ResetHoveredSelectable();
  hovered_ = selectable;
}

void GameplayController::ResetHoveredSelectable() {
  if (const Ref<ISelect> hovered = std::exchange(hovered_, nullptr)) hovered->Hover(false, false);
}

// The routines end first, or a LevelStart still waiting from before could unlock the input of a
// level that is only loading.
void GameplayController::OnLevelBeginLoad(const LevelKey& level) {
  StopLevelRoutines();
  CurrentLevel = level;
  items_collected_ = 0;
  PlayedOutOfSpace = false;
  play_began_ = false;
  LockInput();
  ResetHoveredSelectable();
}

void GameplayController::OnLevelStarted() {
  StartLevelRoutine(LevelStart());
}

// The order matters: StopLevelRoutines renews the span, so a clean-up started before it would end
// together with the old routines.
void GameplayController::LevelCompleted() {
  LockInput();
  StopLevelRoutines();
  StartLevelRoutine(DestroyRemainingItems());
}

// Unlike LevelCompleted, this leaves the level's routines running, so strays are still brought
// back after a failure.
void GameplayController::LevelFailed() {
  LockInput();
  ResetHoveredSelectable();
}

void GameplayController::StartLevelRoutine(Routine routine) {
  Routines::Start(std::move(routine), this, level_span_.Watch());
}

// Listeners of GampeplayStart run while the input is still locked. CheckBounds is awaited inside
// this routine and so ends with the same span.
Routine GameplayController::LevelStart() {
  co_await Seconds(LevelStartDelay);
  play_began_ = true;
  GampeplayStart(CurrentLevel);
  UnlockInput();
  co_await CheckBounds();
}

// The area is read once, so a later change to it goes unnoticed. The first look comes 0.5 + 5 =
// 5.5 seconds after the level has started, the others BoundCheckTime apart.
Routine GameplayController::CheckBounds() {
  const Bounds bounds = GameplayArea::Instance()->GetBounds();
  co_await Seconds(FirstBoundsCheckDelay);
  while (true) {
    for (const Ref<Item>& item : Items()) {
      if (!bounds.Contains(item->GetNode().Position())) Recover(*item);
    }
    co_await Seconds(BoundCheckTime);
  }
}

Routine GameplayController::DestroyRemainingItems() {
  co_await Seconds(DestroyItemsStartDelay);
  // Walks a copy, since a call of Items() during the waits drops destroyed entries and would shift
  // the list under the loop. With the default times, 30 items take 2 + 30 * 0.1 = 5 seconds before
  // the rest of the world follows.
  for (const Ref<Item>& item : ItemList(Items())) {
    if (!item) continue;
    Vanish(item->GetNode());
    co_await Seconds(DestroyItemsInterval);
  }
  std::vector<Ref<Node>> others = LevelController::Instance()->GameWorld->Children();
  std::ranges::reverse(others);
  for (const Ref<Node>& object : others) {
    if (!object) continue;
    Vanish(*object);
    co_await Seconds(DestroyItemsInterval);
  }
  Model.ResetItems();
}

}  // namespace Pellmar::Gameplay
