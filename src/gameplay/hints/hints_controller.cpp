/*
 * Waits for a spell without moves, highlights a group of equal items one by one and later removes
 * the highlight. A game start or finished move leads to RestartIdleWait, which replaces the
 * running wait if hints are allowed. WaitIdle then picks the items and starts Highlight and
 * WaitHinted side by side, and StopHinting ends both and clears the items kept in HintedItems.
 */
#include "gameplay/hints/hints_controller.h"

#include "audio/audio_manager.h"
#include "config/config_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(HintsConfigs)

namespace Gameplay::Hints {

PELLMAR_REGISTER(HintsController)

namespace {

constexpr float HighlightInterval = 0.1F;

GameplayController& Board() {
  return *GameplayController::Instance();
}

}  // namespace

void HintsController::OnEnable() {
  Listen(GameplayController::GampeplayStart, &Self::RestartIdleWait);
  Listen(GameplayController::OnMoveDone, &Self::RestartIdleWait);
  Listen(LevelController::OnLevelBeginLoad, &Self::StopHinting);
  Listen(LevelController::OnLevelComplete, &Self::StopAllRoutines);
  Listen(LevelController::OnLevelFail, &Self::StopHinting);
  Listen(SettingsController::Instance()->OnSettingChanged, &Self::OnSettingChanged);
}

void HintsController::RestartIdleWait() {
  // The move that wins or loses a level is reported after that ending.
  if (!SettingsController::HintsEnabled() || LevelController::Instance()->HasEnded()) return;
  if (FTUE::FTUEController::Instance()->IsAnyFTUEShowing()) return;
  IdleCoroutine.Stop();
  const int count = Config<HintsConfigs>().HighlightCount;
  // Without a group to show, or room in the tray for it, no wait starts until a later event checks
  // again.
  if (Board().HasMatchingItems(count) && GameplayController::HasRoomInTray(count))
    IdleCoroutine = StartRoutine(WaitIdle());
}

void HintsController::StopHinting() {
  StopAllRoutines();
  // The stopped routines can no longer switch the hints off, so that happens here. An item may be
  // gone by now, hence the null check.
  for (const Ref<Item>& item : HintedItems) {
    if (item && item->Hinted()) item->Hint(false, false);
  }
}

void HintsController::OnSettingChanged(Setting setting) {
  if (setting != Setting::Hints) return;
  StopHinting();
  RestartIdleWait();
}

Routine HintsController::WaitIdle() {
  co_await Seconds(Config<HintsConfigs>().IdleTime);
  HintedItems = Board().GetTopMostItems(Config<HintsConfigs>().HighlightCount, true);
  // Not awaiting Highlight lets HintTime run from the start of the highlighting. Both routines
  // take the list by value, so a later group in HintedItems does not change which items this hint
  // clears.
  StartRoutine(Highlight(HintedItems, true));
  StartRoutine(WaitHinted(HintedItems));
}

Routine HintsController::WaitHinted(ItemList items) {
  co_await Seconds(Config<HintsConfigs>().HintTime);
  co_await Highlight(std::move(items), false);
}

Routine HintsController::Highlight(ItemList items, bool on) {
  if (on && !items.empty() && Board().IsOnBoard(items.front())) AudioManager::PlaySFX(AudioConsts::GAMEPLAY_HINT);
  for (const Ref<Item>& item : items) {
    // Items can leave the board during the waits in this loop, so each is checked on its turn.
    if (!Board().IsOnBoard(item)) continue;
    item->Hint(on, false);
    co_await Seconds(HighlightInterval);
    co_await NextFrame();
  }
}

}  // namespace Gameplay::Hints
}  // namespace Pellmar
