#pragma once

#include "economy/rewards/reward_view.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/widgets/cv_multiple_text.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar::RecurringEvents {

/// A popup about one season. It shows whichever it has of the season's title, colours, pictures and time left.
class SeasonPopUp : public PopUp {
  PELLMAR_CLASS(SeasonPopUp, PopUp)

 public:
  using PopUp::Initialize;
  virtual void Initialize(const std::string& event_id);

 protected:
  std::string EventID;

 private:
  Ref<CvMultipleText> TitleText;
  Ref<CvTimer> Timer;
  Ref<Image> HeaderImage;
  Ref<Image> KeyImage;
  std::vector<Ref<Image>> ColoredImages;

  PELLMAR_FIELDS(TitleText, Timer, HeaderImage, KeyImage, ColoredImages)
};

/// Introduces the pass once, and leads on to the season's popup.
class SeasonPassFTUEPopUp : public SeasonPopUp {
  PELLMAR_CLASS(SeasonPassFTUEPopUp, SeasonPopUp)

 public:
  void Close() override;
};

class SeasonPassInfoOverlay : public SeasonPopUp {
  PELLMAR_CLASS(SeasonPassInfoOverlay, SeasonPopUp)
};

/// Offers the bundle that activates the pass.
class SeasonPassPurchasePopUp : public SeasonPopUp {
  PELLMAR_CLASS(SeasonPassPurchasePopUp, SeasonPopUp)

 private:
  void OnEnable() override;
};

class SeasonEndedPopUp : public SeasonPopUp {
  PELLMAR_CLASS(SeasonEndedPopUp, SeasonPopUp)

 public:
  using SeasonPopUp::Initialize;
  void Initialize(const std::string& event_id) override;

 private:
  Ref<TessivTmpUiText> DescriptionText;

  PELLMAR_FIELDS(DescriptionText)
};

/// What the season's end paid out; it leads on to `SeasonEndedPopUp`.
class SeasonPassRewardsOverlay : public Rewards::RewardsOverlay {
  PELLMAR_CLASS(SeasonPassRewardsOverlay, Rewards::RewardsOverlay)

 public:
  using RewardsOverlay::Initialize;
  void Initialize(const std::string& event_id, const std::vector<Reward>& rewards);
  void Close() override;

 private:
  Ref<CvMultipleTextTessiv> TitleText;
  std::string EventID;

  PELLMAR_FIELDS(TitleText)
};

/// Opens one of the season's small popups; nothing, and no fault, when it is refused.
template <class T>
void OpenSeasonPopUp(const std::string& event_id) {
  if (const Ref<T> popup = PopUpsManager::ShowPopUp<T>()) popup->Initialize(event_id);
}

}  // namespace Pellmar::RecurringEvents
