/*
 * Drives the tower's buttons in the menu: a teaser before the unlock, the support button with its
 * board counter, the contest button with the player's place, and the tab button. The support and
 * tab buttons share one path: an event starts a routine, which waits until the menu can show
 * particles and then launches them, and the triggers report each arrival and the last one. The
 * buttons change no tower data themselves; they read it from the rules controller and open popups
 * or pages.
 */
#include "events/boxtower/tab/box_tower_buttons.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "contests/views/box_tower_contest_pop_up.h"
#include "core/extensions/int_extensions.h"
#include "core/extensions/string_extensions.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv.h"
#include "localization/tessiv_keys.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::BoxTower {
namespace {

using Rules = BoxTowerController;

constexpr int TeaserLevel = 6;

bool IsCollecting() {
  return Rules::Unlocked() && !Rules::IsContestEnded();
}

void FlyIn(int amount, ParticlesController& particles, AmmountFeedbackEffect& feedback) {
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_FLYING);
  particles.PlayOneShot(amount);
  feedback.Init(static_cast<float>(amount), 1);
  feedback.StartEffect();
}

/// A place in the player's language, whose words for the four forms of the English ordinal may differ ("1er", "2e").
std::string PlaceText(int place) {
  // Indexed by PlacingForm, so the order is fixed: the general form at 0, then the forms for 1, 2
  // and 3. Any other index makes at() throw.
  static constexpr std::array Keys = {"RANK_PLACE_OTHER", "RANK_PLACE_1", "RANK_PLACE_2", "RANK_PLACE_3"};
  return StringExtensions::Replace(Tessiv::GetLocal(Keys.at(IntExtensions::PlacingForm(place))), "{X}",
                                   std::to_string(place));
}

void PlayArrival() {
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_COUNT);
}

}  // namespace

PELLMAR_REGISTER(BoxTowerFloatingButton)
PELLMAR_REGISTER(CraftSupportFloatingButton)
PELLMAR_REGISTER(BoxTowerContestButton)
PELLMAR_REGISTER(BoxTowerTabButton)

void BoxTowerFloatingButton::OnCreate() {
  // Subscribed at creation, so that a hidden button still hears a menu tab open and can come back.
  TabController::TabShowing.Subscribe(this, [this](TabType type) {
    if (TabHelper::IsMainMenuTab(type)) Refresh();
  });
  Refresh();
}

void BoxTowerFloatingButton::Refresh() {
  // With UnlockLevel at its default of 20, the teaser shows on levels 6 to 19. From 20 on the
  // tower itself is open.
  if (Rules::Unlocked() || Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() < TeaserLevel)
    return Hide(true);
  UnlockLevelTextMesh->SetTextByKey(TessivKeys::LEVEL_X, Rules::StartLevel());
  SetAnimatorFlag("Disabled", false);
  Show(true);
}

void BoxTowerFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
}

void CraftSupportFloatingButton::OnCreate() {
  TabController::TabShowing.Subscribe(this, [this](TabType type) {
    if (TabHelper::IsMainMenuTab(type)) ShowOrHide();
  });
  ShowOrHide();
  Refresh();
}

void CraftSupportFloatingButton::OnEnable() {
  Listen(TriggerController->OnParticlesEnter, [this](int count, const Ref<Node>&) { OnParticleEnter(count); });
  Listen(TriggerController->OnLastParticle, &CraftSupportFloatingButton::OnLastParticle);
  Listen(Rules::Instance()->OnSupportCrafted, &CraftSupportFloatingButton::Refresh);
  Listen(Rules::Instance()->OnTestBoardsAdded, &CraftSupportFloatingButton::EventParticles);
  Listen(MenuFlowController::OnShowFloatingButtonParticles, &CraftSupportFloatingButton::EventParticles);
}

// A button that comes back starts its counter without the boards of the last level, which leaves
// them for the flight: with a stock of 12, 5 of them just won, it shows 7 and EventParticlesCR
// then sends 5. A button that is already active keeps its old text, which serves the same purpose.
void CraftSupportFloatingButton::ShowOrHide() {
  if (!Rules::Unlocked() || !Rules::SupportCraftingFTUE()) return Hide(true);
  // Its text still holds the tutorial's stand-in stock.
  if (!GetNode().IsActiveSelf())
    ShowBoards(std::max(0, Rules::BoxTowerBoards() - Rules::Instance()->LevelCollectedBoards()));
  Show(true);
}

void CraftSupportFloatingButton::Refresh() const {
  // Until the support tutorial is done the build counts as free, so the button can be claimed
  // whatever the stock.
  SetCanClaim(Rules::CanBuildSupport(!Rules::SupportCraftingFTUE()));
  ShowBoards(Rules::BoxTowerBoards());
}

void CraftSupportFloatingButton::ShowBoards(int boards) const {
  BoardsProgress->SetText(fmt::format("{0}/{1}", boards, Rules::GetRequiredBoards()));
}

// The displayed text is the only record of how many boards the player has seen arrive: "7/20"
// gives 7. The slash written by ShowBoards must therefore stay the separator.
int CraftSupportFloatingButton::CurrentCollectedCounter() const {
  const std::string& text = BoardsProgress->Value;
  return StringExtensions::ToInt(text.substr(0, text.find('/')));
}

Routine CraftSupportFloatingButton::EventParticlesCR() {
  if (!IsCollecting()) co_return;
  const int amount = Rules::BoxTowerBoards() - CurrentCollectedCounter();
  // Nothing to fly, for instance because a build has lowered the stock; the text and the claim
  // state are simply brought up to date.
  if (amount <= 0) co_return Refresh();
  // The amount is fixed before this wait, so boards gained during it are not in this flight; the
  // Refresh on the last particle shows them.
  co_await Until([] { return MenuFlowController::CanShowParticles(); });
  FlyIn(amount, *ParticlesController, *AmmountFeedbackEffect);
}

void CraftSupportFloatingButton::OnParticleEnter(int num_particles) {
  PlayArrival();
  AddToCounter(num_particles);
  AddToEvent();
}

void CraftSupportFloatingButton::OnLastParticle() {
  // Sets the counter to the real stock, whatever the single arrivals added up to, and checks again
  // whether a support can be built.
  Refresh();
  AddToEvent();
}

void CraftSupportFloatingButton::OnButtonClick() {
  Base::OnButtonClick();
  if (const auto popup = PopUpsManager::ShowPopUp(PopUpType::BoxTowerSupportCrafting)) popup->SetSystemBackInput(true);
}

void BoxTowerContestButton::OnEnable() {
  // The collider may be left unset; the button then works without the hit effect.
  if (ParticlesColliderController)
    Listen(ParticlesColliderController->OnParticlesEntered, &BoxTowerContestButton::OnParticllesHit);
}

void BoxTowerContestButton::Initialize(const std::string& contest_id) {
  // Set first, because Rank looks the place up by this ID.
  ContestID = contest_id;
  CheckRankChanged();
  // A place below 1 means there is none to show, such as the -1 given without a contest.
  RankText->SetTextByValue(CurrentRank >= 1 ? PlaceText(CurrentRank) : "-");
}

int BoxTowerContestButton::Rank() const {
  return Contest::ContestsSystemController::Instance()->GetContesPlace(ContestID, 1);
}

void BoxTowerContestButton::OnButtonClick() {
  Base::OnButtonClick();
  OnContestButtonPressed();
  TryShowContestPopUP();
}

void BoxTowerContestButton::TryShowContestPopUP() const {
  // Asked at the time of the tap: the ID was stored by Initialize, and its contest may be gone by
  // now.
  if (Contest::ContestsSystemController::HasContest(ContestID))
    PopUpsManager::ShowPopUp<Contest::BoxTowerContestPopUp>()->Initialize(ContestID);
}

void BoxTowerContestButton::OnParticllesHit() const {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  SetAnimatorFlag("PoweredUp", true);
}

void BoxTowerTabButton::OnEnable() {
  Base::OnEnable();
  Listen(TriggerController->OnParticlesEnter, &BoxTowerTabButton::OnParticleEnter);
  Listen(TriggerController->OnLastParticle, &BoxTowerTabButton::OnLastParticle);
  Listen(Rules::Instance()->OnTestBoxesAdded, &BoxTowerTabButton::EventParticles);
  Listen(MenuFlowController::OnShowFloatingButtonParticles, &BoxTowerTabButton::EventParticles);
  // Boxes won before the button was enabled fly in at once, without waiting for an event.
  EventParticles();
}

void BoxTowerTabButton::EventParticles() {
  // With the tower's own tab open there is no flight to its button.
  if (TabController::Instance()->CurrentTabType() != Tab::TabType::BoxTower) StartRoutine(EventParticlesCR());
}

Routine BoxTowerTabButton::EventParticlesCR() {
  // The count is only read here. ShownHeight needs it until the page has played the new boxes, so
  // clearing it would make them appear without their animation.
  const int amount = Rules::Instance()->LevelCollectedBoxes();
  if (amount <= 0 || !IsCollecting()) co_return;
  co_await Until([] { return MenuFlowController::CanShowParticles(); });
  FlyIn(amount, *ParticlesController, *AmmountFeedbackEffect);
}

void BoxTowerTabButton::OnParticleEnter() const {
  PlayArrival();
  AddToEvent();
}

void BoxTowerTabButton::OnLastParticle() {
  OnParticleEnter();
  // The menu takes taps while the boxes fly, so a tutorial may have begun meanwhile; the chain opens the page later.
  if (PopUpsManager::PopUpOpen() || FTUE::FTUEController::Instance()->IsAnyFTUEShowing() || !Rules::Unlocked()) return;
  // Opens the page as if tapped, but only when something waits there: the support tutorial, or a
  // granted milestone whose popup has not been closed.
  if (!Rules::SupportCraftingFTUE() || Rules::MilestoneReached()) OnButtonClick();
}

}  // namespace Pellmar::BoxTower
