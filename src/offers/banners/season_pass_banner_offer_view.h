#pragma once

#include "offers/banners/banner_offer_view.h"
#include "types/level_fail_reason.h"
#include "ui/widgets/cv_multiple_text.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar::Offers {

/// A banner that sells the season pass on a failed level. It names the live season and its time left, and keeps its
/// place once the pass is bought.
class SeasonPassBannerOfferView : public BannerOfferView {
  PELLMAR_CLASS(SeasonPassBannerOfferView, BannerOfferView)

 public:
  using BannerOfferView::Initialize;
  /// Shows the offer, with the part that speaks of this way of failing; hides when the offer is null.
  void Initialize(const Offers::BannerOfferConfig* offer, LevelFailReason reason);

  /// Raised once the pass this banner sells is granted.
  Event<> PurchasedPass;
  const std::string& EventID() const { return event_id_; }

 protected:
  void OnTaken() override;

 private:
  Ref<Node> LoseByTimeSections;
  Ref<Node> LoseBySpaceSection;
  Ref<CvMultipleText> Title;
  Ref<CvTimer> Timer;
  Ref<Node> PurchasedButton;

  std::string event_id_;

  PELLMAR_FIELDS(LoseByTimeSections, LoseBySpaceSection, Title, Timer, PurchasedButton)
};

}  // namespace Pellmar::Offers
