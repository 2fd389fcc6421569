/*
 * Holds the golden pig's popups and the two menu chain entries that open some of them unasked. A
 * full pig is offered first by GoldenPigFullPopUp; turning that down opens the confirmation, and
 * turning that down too gives the coins up. Either offer makes way for GoldenPigBreakPopUp when a
 * granted bundle contains the golden pig. The popups do not break the pig themselves; they react
 * to the grant and read the amounts from the controller.
 */
#include "contests/pigs/golden_pig_pop_ups.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "menus/home/menu_chain.h"
#include "menus/overlay/main_menu_play_button.h"
#include "offers/bundles/iap_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

ComboPigController& Pig() {
  return *ComboPigController::Instance();
}

bool IsFull() {
  return Pig().CanBreakGoldenPig();
}

bool ShowFull() {
  return static_cast<bool>(PopUpsManager::ShowPopUp<GoldenPigFullPopUp>());
}

bool IsIntroductionDue() {
  return Pig().GoldenPigUnlocked() && !Pig().GoldenPigFTUE();
}

bool ShowIntroduction() {
  PopUpsManager::ShowPopUp<GoldenPigInProgressPopUp>();
  PopUpsManager::ShowPopUp(PopUpType::GoldenPigInfo);
  // Makes IsIntroductionDue false from now on, so the introduction is shown once.
  Pig().SetGoldenPigFTUE(true);
  return true;
}

const MenuChainEntry Full(MenuChainStep::GoldenPigFull, IsFull, ShowFull);
const MenuChainEntry Introduction(MenuChainStep::GoldenPigIntroduction, IsIntroductionDue, ShowIntroduction);

}  // namespace

PELLMAR_REGISTER(GoldenPigInProgressPopUp)
PELLMAR_REGISTER(GoldenPigOfferPopUp)
PELLMAR_REGISTER(GoldenPigFullPopUp)
PELLMAR_REGISTER(GoldenPigConfirmationPopUp)
PELLMAR_REGISTER(GoldenPigBreakPopUp)
PELLMAR_REGISTER(GoldenPigActivePopUp)

int GoldenPigInProgressPopUp::CurrentCoins() {
  return Pig().GoldenPigCoins();
}

int GoldenPigInProgressPopUp::MaxCoins() {
  return Pig().GoldenPigCapacity();
}

void GoldenPigInProgressPopUp::OnEnable() {
  Base::OnEnable();
  Initialize();
}

void GoldenPigInProgressPopUp::Initialize() {
  ProgressBar->SetProgressBarFill(CurrentCoins(), MaxCoins(), false);
  RequiredCoinsInfoText->SetTextByKeyCount("GOLDEN_PIG_LOCKED", MaxCoins());
}

void GoldenPigInProgressPopUp::Close() {
  // Hidden again here, so that the info does not stand open the next time the popup appears.
  LockedButtonInfo->SetActive(false);
  Base::Close();
}

void GoldenPigInProgressPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_COMBO_PIG_POPUP);
}

void GoldenPigOfferPopUp::OnEnable() {
  Base::OnEnable();
  Listen(Offers::IAPController::Instance()->OnBundleGranted, [this](const Offers::IAPData& bundle) {
    // Other bundles may be granted while the offer is open; they leave it as it is.
    if (std::ranges::count(bundle.Rewards, Offers::IapRewardType::GoldenPig, &Offers::IAPReward::Reward) > 0)
      OnPigBroken();
  });
  Initialize();
}

void GoldenPigOfferPopUp::Initialize() {
  // The capacity stands for the coins on offer, since a pig that can be broken is filled exactly
  // up to it.
  CoinsText->SetText(std::to_string(Pig().GoldenPigCapacity()));
  TimeRewardText->SetText(fmt::format("+{0}m {1}", Pig().GoldenPigTime(), Tessiv::GetLocal("UNLIMITED_CAPACITY")));
}

void GoldenPigOfferPopUp::OnPigBroken() {
  // One that has been turned down is still fading out behind the next.
  if (!InputEnabled) return;
  // Locked before anything else, so that a second grant or a tap on close during the fade finds
  // InputEnabled false and stops there.
  InputLocked(true);
  PopUpsManager::ShowPopUp(PopUpType::GoldenPigBreak);
  Close();
}

void GoldenPigOfferPopUp::CloseClicked() {
  if (!InputEnabled) return;
  InputLocked(true);
  Close();
  // Decides what turning down means: the full popup opens the confirmation, and the confirmation
  // empties the pig.
  OnDeclined();
}

void GoldenPigOfferPopUp::OnSystemBackHandler() {
  // The system's back button counts as turning the offer down, but just while the popup allows
  // that button.
  if (SystemBackButton) CloseClicked();
}

void GoldenPigOfferPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_COMBO_PIG_POPUP);
}

void GoldenPigFullPopUp::Initialize() {
  // Reached from the base's OnEnable through the virtual Initialize, so each time the popup is
  // enabled the saved count of full pigs goes up by one.
  Pig().SeenFullGoldenPig();
  Base::Initialize();
}

void GoldenPigFullPopUp::OnDeclined() {
  PopUpsManager::ShowPopUp<GoldenPigConfirmationPopUp>();
}

void GoldenPigConfirmationPopUp::OnDeclined() {
  Pig().DismissGoldenPig();
}

void GoldenPigBreakPopUp::OnEnable() {
  Base::OnEnable();
  // Closed early, it would leave the counter short of the coins that were still to fly.
  SetSystemBackInput(false);
  Initialize();
}

void GoldenPigBreakPopUp::Initialize() {
  // GoldenPigCoins is zero once TryBreakGoldenPig has run, while the capacity still tells what the
  // full pig held.
  EconomySystemVFX->SetValue(Pig().GoldenPigCapacity());
}

void GoldenPigBreakPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_COMBO_PIG_BREAKING_ANIMATION);
}

void GoldenPigBreakPopUp::PigBreak() const {
  HapticsController::PlayVibration(HapticNames::HeavyImpact);
}

void GoldenPigActivePopUp::Initialize() {
  // Takes a function rather than a value, so the time left can be read afresh. It turns negative
  // after the end, hence the floor at zero.
  GoldenPigTimer->Initialize([] { return std::max(Pig().TimeUntilGoldenPigExpiration(), TimeSpan::Zero()); });
}

void GoldenPigActivePopUp::PlayPressed() {
  Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
  Close();
}

}  // namespace Pellmar
