/*
 * Runs the star screen and remembers its result in the store. Show() resets the stars, SetStars()
 * saves the choice, and GiveRating() closes the screen before it starts the store's review. Rating
 * or refusing switches the screen off for good, while putting it off just closes it.
 * RatingScreenText fills in the words from a separate message table.
 */
#include "services/rating/rating_screen.h"

#include "engine/store/store.h"
#include "engine/text/text.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/localization_manager.h"
#include "platform/os_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/in_app_rating.h"

namespace CorvaneGames::RatingScreen {
namespace {

int LevelNumber() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber();
}

}  // namespace

bool RatingScreen::Enabled() {
  // A missing key counts as 1, so the screen is on until NeverAskAgain() stores 0.
  return Store::GetInt(ENABLED_KEY, 1) == 1;
}

int RatingScreen::Rating() {
  return Store::GetInt(RATING_GIVEN, -1);
}

void RatingScreen::NeverAskAgain() {
  Store::SetInt(ENABLED_KEY, 0);
  Store::Save();
}

void RatingScreen::Show(bool maybe_btn_enabled, bool no_thanks_btn_enabled) {
  // This also stores a rating of 0, so an earlier value is lost as soon as the screen shows again.
  SetStars(0);
  SetActive(true);
  Analytics::AnalyticsManager::SendRatingScreenShowEvent(LevelNumber());
  if (maybeBtn) maybeBtn->SetActive(maybe_btn_enabled);
  if (noThanksBtn) noThanksBtn->SetActive(no_thanks_btn_enabled);
}

void RatingScreen::SetStars(int rating) {
  // At least one star is needed before the rating can be submitted.
  Button->Interactable = rating != 0;
  Button->GetNode().GetOrAdd<Engine::CanvasGroup>()->Greyed = rating == 0;
  Store::SetInt(RATING_GIVEN, rating);
  // A rating of 3 lights the stars at index 0, 1 and 2.
  for (int star = 0; star < std::ssize(Stars); ++star) Stars[star]->SetActive(star < rating);
}

void RatingScreen::GiveRating() {
  Analytics::AnalyticsManager::SendRatingScreenResponseEvent(Rating(), LevelNumber());
  // Done before the review is asked for, so a failed review does not bring the screen back.
  NeverAskAgain();
  Close();
  const auto ended = [self = Ref(this)] {
    // The review can end long after the screen has closed, so the reference is tested before use.
    if (self) self->OnClose();
  };
  InAppRating::AskReview(ended, [ended] {
    // When the review flow fails, the store's own page takes its place, and the end is still
    // reported.
    OsService::Get().OpenUrl(GetStoreURL(GOOGLE_BUNDLE_ID));
    ended();
  });
}

void RatingScreen::NoThanksClicked() {
  NeverAskAgain();
  Close();
}

void RatingScreen::Close() {
  // Listeners are told first, before the base class closes the pop-up.
  OnClose();
  Base::Close();
}

/// The screen's words, which come from a message table of their own.
class RatingScreenText : public Component {
  PELLMAR_CLASS(RatingScreenText, Component)

  void OnStart() override { SetLocalizedText(); }

  void SetLocalizedText() {
    // The flag is shared by all instances, so the table is added once until a reset clears it.
    if (!std::exchange(addedLocalization, true)) {
      LocalizationManager::AddLocalization("Rating Localization");
      AtReset([] { addedLocalization = false; });
    }
    // The language breaks the lines: Japanese only between the phrases that its table marks.
    for (const Ref<Text>& text : {title, message, didYouEnjoy, maybeLater, noThanks})
      text->Language = LocalizationManager::CurrentLanguage();
    title->SetText(LocalizationManager::GetMessage("RATING_TITLE", false));
    message->SetText(LocalizationManager::GetMessage("RATING_MSG", false));
    didYouEnjoy->SetText(LocalizationManager::GetMessage("RATING_FEEDBACK", false));
    maybeLater->SetText(LocalizationManager::GetMessage("RATING_LATER", false));
    noThanks->SetText(LocalizationManager::GetMessage("RATING_NO", false));
  }

  static inline bool addedLocalization = false;
  Ref<Text> title;
  Ref<Text> message;
  Ref<Text> didYouEnjoy;
  Ref<Text> maybeLater;
  Ref<Text> noThanks;

  PELLMAR_FIELDS(title, message, didYouEnjoy, maybeLater, noThanks)
};

PELLMAR_REGISTER(RatingScreen)
PELLMAR_REGISTER(RatingScreenText)

}  // namespace CorvaneGames::RatingScreen
