/*
 * Drives one top bar: its animator state, its place over or under the popups, its input, and the
 * level and profile shown on it. `SetState` looks a transition up in a table that gives both the
 * animation and the sorting that goes with it. Level details arrive when a level begins to load,
 * profile details on the player's own updates and on each showing. Parts a bar lacks are skipped,
 * so menu and gameplay bars share this code.
 */
#include "menus/overlay/top_bar.h"

#include "characters/character_views.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/views/player_data_view.h"
#include "core/coroutine_manager.h"
#include "engine/canvas/layout.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/level/level_complete_ui_controller.h"
#include "menus/level/level_label.h"

namespace Pellmar {
namespace {

constexpr float ProfileRefreshDelay = 0.5F;

enum class Sorting { Unchanged, AbovePopUps, BelowPopUps };

// What `SetState` does for one transition: the animator state to play, then the change of sorting.
// The table is indexed by the enum's number, so a new transition needs its row at the same
// position.
struct Step {
  const char* State;
  Sorting Then;
};

/// In the order of `TopBarTransition`.
constexpr Step Steps[] = {
    {TopBar::MAIN_MENU, Sorting::Unchanged},
    {TopBar::END_LEVEL_PIGHIDE_MAIN_MENU, Sorting::BelowPopUps},
    {TopBar::TOP_BAR_ENDLEVEL_PIGHIDE, Sorting::AbovePopUps},
    {TopBar::PAUSE_HEARTS, Sorting::AbovePopUps},
    {TopBar::MAIN_MENU_GAMEPLAY, Sorting::BelowPopUps},
    {TopBar::GAMEPLAY_END_LEVEL, Sorting::AbovePopUps},
    {TopBar::END_LEVEL_GAMEPLAY, Sorting::BelowPopUps},
    {TopBar::END_LEVEL_HEARTS, Sorting::Unchanged},
    {TopBar::END_LEVEL_HEARTS_GAMEPLAY, Sorting::BelowPopUps},
    {TopBar::END_LEVEL_HEARTS_MAINMENU, Sorting::Unchanged},
};

}  // namespace

PELLMAR_REGISTER(TopBar)

void TopBar::OnEnable() {
  Listen(Gameplay::LevelController::OnLevelBeginLoad, &TopBar::SetLevel);
  Listen(Pellmar::UI::LevelCompleteUIController::OnPigHidden, &TopBar::PigHidden);
  Listen(Player::PlayerDataSystemController::Instance()->OnSelfUpdate, &TopBar::RefreshPlayerDataView);
  RefreshPlayerDataView();
}

void TopBar::Showing() {
  if (InfiniteBG) InfiniteBG->SetActive(Gameplay::LevelPacksModel::Instance()->IsCurrentInfinite());
  // `OnEnable` has already refreshed once; this later pass covers profile data that was not
  // initialized at that moment.
  DelayedCallsManager::WaitForSeconds([this] { RefreshPlayerDataView(); }, ProfileRefreshDelay, this);
}

void TopBar::Shown() {
  EnableInput();
  Base::Shown();
  RebuildLayout();
}

void TopBar::Hidden() {
  DisableInput();
  Base::Hidden();
}

void TopBar::SetState(TopBarTransition transition, bool instant) {
  previous_state_ = std::exchange(current_state_, transition);
  const Step& step = Steps[static_cast<int>(transition)];
  // An instant change starts the animation at 1, its end, instead of 0. `MainMenu` is the
  // exception and plays from 0 even when instant is asked for.
  const bool skip = instant && transition != TopBarTransition::MainMenu;
  Get<Animator>()->PlayAt(step.State, skip ? 1 : 0);
  if (step.Then != Sorting::Unchanged) BringUp(step.Then == Sorting::AbovePopUps);
  RebuildLayout();
}

// Only one earlier value is remembered. From under the popups, one `BringUp(true)` lets
// `BarToPreviousUpState` lower the bar again; a second `BringUp(true)` overwrites the memory with
// true, and the bar then stays up.
void TopBar::BringUp(bool up) {
  PreviousBarUpState = std::exchange(Get<Canvas>()->OverrideSorting, up);
}

void TopBar::SetLevel(const LevelKey& level) {
  const LevelLabel label(Gameplay::LevelPacksModel::Instance()->GetLevelNumber(level));
  const bool endless = level.PackID == Gameplay::LevelPacksModel::INFINITE_ID;
  // The label is written into the inactive section as well, so neither keeps the number of an
  // earlier level.
  const auto show = [&](const Ref<TessivAlphaNumericText>& section, bool active) {
    if (!section) return;
    section->SetActive(active);
    label.ShowOn(*section);
  };
  show(LevelSection, !endless);
  show(InfiniteLevelSection, endless);
  // Only a level's bar names the difficulty.
  if (const Ref<Animator> animator = Get<Animator>(); animator->HasParameter("Difficulty"))
    animator->SetInteger("Difficulty", static_cast<int>(Gameplay::LevelPacksModel::Instance()->LevelDifficulty(level)));
  SetCharacter(level.PackID);
  if (CharacterView) CharacterView->SetActive(!endless);
  // The book count is read from the level controller's current data, not from the key passed in.
  if (BooksCounter)
    BooksCounter->SetActive(Gameplay::LevelController::Instance()->CurrentLevelData().SpecialItemCount > 0);
}

void TopBar::SetCharacter(const std::string& pack_id) {
  if (CharacterView) CharacterView->SetCharacter(pack_id);
}

void TopBar::RefreshPlayerDataView() {
  const auto& profiles = *Player::PlayerDataSystemController::Instance();
  if (!PlayerDataView || !profiles.Initialized()) return;
  // The level itself counts: if `FTUELevel()` gave 8, the profile would be hidden at 7 and shown
  // from 8 on.
  const bool shown =
      Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() >= Player::PlayerDataSystemController::FTUELevel();
  PlayerDataView->SetActive(shown);
  if (shown) PlayerDataView->ShowSelf();
  RebuildLayout();
}

void TopBar::RebuildLayout() const {
  if (HorizontalLayoutGroup) Layout::Rebuild(*HorizontalLayoutGroup);
}

}  // namespace Pellmar
