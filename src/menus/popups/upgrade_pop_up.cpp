/*
 * Everything shown here is drawn from the save record that `UpgradeData` points to and from the
 * progression row for the upgrades already bought. `RefreshView` needs that record, so
 * `Initialize` has to come before it. A tap takes the coins, writes the record back through the
 * model, recalculates the progression and draws the view again, with the news of the upgrade put
 * in last.
 */
#include "menus/popups/upgrade_pop_up.h"

#include "audio/audio_manager.h"
#include "core/extensions/string_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "localization/tessiv.h"

namespace Pellmar::PopUps {
namespace {

using Economy::EconomySystemController;
using Progression::UpgradeProgressionSystemController;

Progression::UpgradeProgressionSystemModel& Books() {
  return UpgradeProgressionSystemController::Instance()->Model();
}

bool CanPay(int cost) {
  return EconomySystemController::Instance()->CanPurchase(Currency::Coins, cost);
}

/// The title's word is the part of the id after its first underscore: "Recipes" for "BK_Recipes", shown in the
/// player's language as the text "BOOK_RECIPES".
std::string TitleOf(const std::string& book_id) {
  // An id without an underscore is returned as it is, untranslated. Otherwise the word ends at the
  // next underscore, if there is one: "BK_Recipes_2" leaves "Recipes_2" and then looks up
  // "BOOK_RECIPES".
  const std::size_t underscore = book_id.find('_');
  if (underscore == std::string::npos) return book_id;
  const std::string rest = book_id.substr(underscore + 1);
  return Tessiv::GetLocal("BOOK_" + StringExtensions::ToUpper(rest.substr(0, rest.find('_'))));
}

}  // namespace

PELLMAR_REGISTER(UpgradePopUp)

void UpgradePopUp::OnEnable() {
  Base::OnEnable();
  Listen(TapButton->Clicked, &UpgradePopUp::OnTapped);
}

void UpgradePopUp::RefreshView() {
  // Rows are indexed by upgrades bought, so a book with none reads row 0, the price and target of
  // its first upgrade.
  const Progression::UpgradeProgression step = Books().Row(UpgradeData->NumberOfCollectedUpgrades);
  const bool at_last_step = Books().IsFullyUpgraded(*UpgradeData);
  const bool upgradable = !at_last_step && UpgradeData->NumberOfCollectedItems >= step.TargetCount;
  // Set from the tables by value, these texts break their lines by the rules of the language they are in.
  for (const Ref<Text>& text : {BookCharacter, BookDescription, UpgradeDescription}) {
    text->Language = Tessiv::GetSelectedUserLanguage();
  }
  ShowBook();
  ShowProgress(step.TargetCount, upgradable);
  // Has to follow `ShowProgress`: at the last step it replaces the hint which that method has just
  // written.
  ShowLevels(at_last_step);
  for (const Ref<Text>& cost : Costs) cost->SetNumber(step.Cost);
  // The cover lifts only when there is a further step, enough copies are collected and the coins
  // suffice.
  DisabledUpgradeButton->SetActive(!upgradable || !CanPay(step.Cost));
}

void UpgradePopUp::ShowBook() const {
  const auto* book = Books().UpgradeConfigs().GetUpgradeConfigsData(UpgradeData->UpgradeID);
  // For an unknown id the title, texts and icon keep what they had, while the caller goes on to
  // draw progress and levels.
  if (book == nullptr) return Log::Error("<{0}> {1}", ClassName(), "No book with the id " + UpgradeData->UpgradeID);
  BookCharacter->SetText(Tessiv::GetLocal(book->BookCharacter));
  BookTitle->SetText(TitleOf(book->BookID));
  BookDescription->SetText(Tessiv::GetLocal(book->BookDescription));
  Icon->Sprite = book->Sprite;
}

void UpgradePopUp::ShowProgress(int target_count, bool upgradable) const {
  // Surplus copies are not shown: 7 collected for a target of 5 reads "5 / 5".
  const int count = std::min(UpgradeData->NumberOfCollectedItems, target_count);
  Progress->SetText(fmt::format("{0} / {1}", count, target_count));
  // Dividing only below the target also covers a target of 0, which gives a full bar and no
  // division by zero. With 2 of 5 the bar stands at 0.4.
  ProgressBar->FillAmount = count < target_count ? static_cast<float>(count) / static_cast<float>(target_count) : 1;
  UpgradeDescription->SetText(Tessiv::GetLocal(upgradable ? "BOOK_UPGRADE_READY" : "BOOK_UPGRADE_COLLECT"));
  BookSectionView->SetState(upgradable ? UPGRADABLE_KEY : UPGRADED_KEY);
}

void UpgradePopUp::ShowLevels(bool at_last_step) const {
  // The level shown is one above the upgrades bought: after 3 upgrades the book is at level 4 and
  // heads for 5.
  const int upgrades = UpgradeData->NumberOfCollectedUpgrades;
  BookSectionView->UpdateText(std::to_string(upgrades + 1), std::to_string(upgrades + 2));
  CurrentXPLevel->SetNumber(upgrades + 1);
  UpgradeXPLevel->SetNumber(upgrades + 2);
  for (const Ref<Node>& part : NextStep) part->SetActive(!at_last_step);
  if (at_last_step) UpgradeDescription->SetText(Tessiv::GetLocal("BOOK_UPGRADE_DONE"));
}

void UpgradePopUp::OnTapped() {
  // Taken by value, so the numbers used for the write stay those from before the purchase.
  const Save::UpgradeData book = *UpgradeData;
  const Progression::UpgradeProgression step = Books().Row(book.NumberOfCollectedUpgrades);
  const bool bought = CanPay(step.Cost);
  if (bought) {
    EconomySystemController::Instance()->LoseCoins(step.Cost);
    // Copies beyond the target carry over to the next step: 7 collected for a target of 5 leaves
    // 2.
    Books().SetUpgradeData(book.UpgradeID, book.CurrentUpgradeLevel, book.NumberOfCollectedItems - step.TargetCount,
                           book.NumberOfCollectedUpgrades + 1);
    AudioManager::PlaySFX(AudioConsts::UI_LIBRARY_BUY_BOOK_UPGRADE);
    PopUpAnimator->Play("Celebrate");
  }
  // Runs without a purchase too, so a tap that could not be paid still brings the view up to date.
  UpgradeProgressionSystemController::Instance()->CalculateUpgradeProgression();
  RefreshView();
  // `RefreshView` writes the ordinary hint into the same text, so this message would be lost if it
  // came earlier.
  if (bought) ShowUpgraded();
}

void UpgradePopUp::ShowUpgraded() const {
  // Levels are shown from 1, one above the upgrades bought; the row of the upgrades bought gives each book's score.
  const int upgrades = UpgradeData->NumberOfCollectedUpgrades;
  const std::string text =
      StringExtensions::Replace(Tessiv::GetLocal("BOOK_UPGRADED"), "{X}", std::to_string(upgrades + 1));
  UpgradeDescription->SetText(StringExtensions::Replace(text, "{Y}", std::to_string(Books().Row(upgrades).XP)));
}

}  // namespace Pellmar::PopUps
