/*
 * Prepares the popup shown before a level and carries the player from it into the game. Enabling
 * fills in the number, streak crown, banner, neighbour help and bonus tag, and prepares the
 * transition cover's images early. Either play button leads to `LoadLevelCoroutine`, which
 * switches to the Game tab, closes the popup and loads the level only after the transition is
 * over. `leaving_` is shared by the play, close and shopping-run paths, so that nothing new starts
 * once the popup is on its way out.
 */
#include "menus/popups/level_begin_pop_up.h"

#include "audio/audio_manager.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/shopping_run/shopping_run_views.h"
#include "core/coroutine_manager.h"
#include "engine/canvas/image.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/themes/background_controller.h"
#include "menus/level/level_label.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/banners/banner_offer_view.h"
#include "offers/banners/banner_offers_controller.h"
#include "offers/firsttry/first_try_reward_controller.h"
#include "offers/firsttry/first_try_reward_view.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/neighbor/neighbor_help_views.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::PopUps {
namespace {

Progression::StreakCrownController& Crown() {
  return *Progression::StreakCrownController::Instance();
}

bool IsOnStreak() {
  return Crown().Unlocked() && Crown().HasStreak();
}

// An open cover alone is not enough: once the tab controller reports the transition done, this is
// false even if the cover is still open.
bool IsTransitionRunning() {
  return PopUpsManager::IsOpen(PopUpType::TranstionScreen) && !TabController::Instance()->IsDoneTrasition();
}

}  // namespace

PELLMAR_REGISTER(LevelBeginPopUp)

void LevelBeginPopUp::OnEnable() {
  Base::OnEnable();
  // `Close` leaves this true, so a popup shown again would ignore its play button without the
  // reset.
  leaving_ = false;
  Prepare();
  PrepareCover();
  MenuOverlayController::Instance()->BringTopBarUp(false);
  Listen(PlayButton->Clicked, &LevelBeginPopUp::OnPlayClicked);
  // The bar waits for the popup to finish opening, because its check measures where the banner
  // stands.
  Listen(OnOpen, &LevelBeginPopUp::ShowShoppingRunDetails);
  Listen(NeighborsHelpButton->OnPlay, &LevelBeginPopUp::OnPlayClicked);
  Listen(NeighborsHelpButton->OnHelpClaimed, &LevelBeginPopUp::OnHelpClaimed);
  ShowBonusTag();
}

void LevelBeginPopUp::Prepare() {
  OnLevelBeginPopUp();
  const LevelLabel label(Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber());
  LevelNumberLabel->SetTextByKey(label.Key, label.Number);
  StreakCrownView->SetActive(!Crown().Unlocked() || PlayerSave::Instance()->StreakFTUE());
  // An offer the banner already holds is passed back in and kept; only a null one makes
  // `InitializeBannerOffer` ask the controller for the level-begin placement.
  InitializeBannerOffer(BannerOfferView->BannerOfferConfig());
  NeighborsHelpButton->SetActive(Offers::NeighborHelpController::CanShow());
}

void LevelBeginPopUp::InitializeBannerOffer(const Offers::BannerOfferConfig* offer) const {
  if (offer == nullptr)
    offer = Offers::BannerOffersController::Instance()->TryGetBannerOffer(Offers::BannerOfferPlacement::LevelBegin);
  BannerOfferView->Initialize(offer);
}

void LevelBeginPopUp::ShowBonusTag() const {
  using Offers::FirstTryRewardController;
  const Offers::FirstTryRewardData bonus = FirstTryRewardController::GetRewardData(LevelDifficulty);
  const int attempts =
      FirstTryRewardController::GetAttemptsForLevel(Gameplay::LevelPacksModel::Instance()->CurrentLevel());
  // The tag is for a first try only: a single recorded attempt at the current level hides it, as
  // does an inactive reward.
  if (attempts != 0 || !bonus.Active) return FirstTryRewardView->Hide();
  FirstTryRewardView->Refresh(bonus.RewardAmount, bonus.BackgroundColor, true, false);
  FirstTryRewardView->Show();
}

void LevelBeginPopUp::AppearSound() {
  AudioManager::PlaySFX(IsOnStreak() ? AudioConsts::UI_POP_UP_STREAK : AudioConsts::POP_UP);
}

void LevelBeginPopUp::OnSystemBackHandler() {
  // A booster's tutorial lets touches reach nothing but its toggle.
  if (!FTUE::FTUEController::Instance()->IsAnyFTUEShowing()) Base::OnSystemBackHandler();
}

void LevelBeginPopUp::PrepareCover() {
  // Painted and put in the atlas while this shows, so that the cover's first frame, which also closes this, does
  // neither.
  const Sprite::PlacingAhead ahead;
  // `ahead` has to stay in scope through `PrepareAll`, so keep it declared before this call.
  // Without a template for the cover there is nothing to prepare.
  if (const Template<PopUp> cover = PopUpsManager::TemplateOf(PopUpType::TranstionScreen))
    Image::PrepareAll(cover.Path());
}

void LevelBeginPopUp::OnPlayClicked() {
  // The coroutine calls `Close`, which sets `leaving_`, so later presses do not load the level a
  // second time.
  if (!leaving_) CoroutineManager::StartCoroutine(LoadLevelCoroutine(), this);
}

void LevelBeginPopUp::Close() {
  // Set before the base class closes, so that a play press or a late `OnOpen` during closing finds
  // the popup already leaving.
  leaving_ = true;
  InputLocked(true);
  Base::Close();
  // The bar is a popup of its own and would outlast this one. The member is emptied before the
  // call, so a repeated `Close` does not close the bar twice.
  if (const Ref<PopUp> bar = std::exchange(ShoppingRunBottomBarPopUp, nullptr)) bar->Close();
}

void LevelBeginPopUp::ShowShoppingRunDetails() {
  using Run = ShoppingRun::ShoppingRunController;
  if (leaving_ || !Run::Unlocked() || !Run::ContestLive()) return;
  // The height of the banner's first corner above the popup's own: corners at 320 and 100 give
  // 220. The bar is then left out if `VIEW_HEIGHT` is 220 or more, as the two would overlap. A
  // banner that is not active takes no room and does not count.
  const float banner_foot = BannerOfferView->Box().WorldCorners().front().y - Box().WorldCorners().front().y;
  if (BannerOfferView->IsActiveAndEnabled() && banner_foot <= ShoppingRun::BottomBarView::VIEW_HEIGHT) return;
  ShoppingRunBottomBarPopUp = PopUpsManager::ShowPopUp(PopUpType::ShoppingRunBottomBar);
  if (ShoppingRunBottomBarPopUp) ShoppingRunBottomBarPopUp->Initialize();
}

Routine LevelBeginPopUp::LoadLevelCoroutine() {
  AudioManager::PlaySFX(IsOnStreak() ? AudioConsts::UI_PRESS_START_STREAK : AudioConsts::PRESS_START);
  TabController::Instance()->ShowTab(TabType::Game);
  // The offer is dropped before closing, so the next opening finds none held and asks for a fresh
  // one.
  BannerOfferView->ClearOffer();
  Close();
  // Once the cover hides the switch of screens, the level's floor is handed to GL, so that its first frame need not.
  co_await Until([] {
    const Ref<TabView> shown = TabController::Instance()->CurrentTabView();
    // Having no current tab also ends the wait, so the routine does not hang on a missing view.
    return !shown || shown->TabType == TabType::Game;
  });
  BackgroundController::Instance()->PlaceFloorAhead();
  // Loading starts only after the transition, which keeps the level's start from running behind
  // the cover.
  co_await Until([] { return !IsTransitionRunning(); });
  Gameplay::LevelController::Instance()->LoadLevel();
}

}  // namespace Pellmar::PopUps
