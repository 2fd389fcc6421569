// What the local review service shows.
#include "engine/text/text_field.h"
#include "platform/online/review_service.h"
#include "services/system/system_canvas.h"

namespace Pellmar {

// Takes the player's words and hands them to the local review service. Posting and going back both
// end in Finish(), so the service gets an answer either way.
class ReviewDialog : public SystemUI::SystemScreen {
  PELLMAR_CLASS(ReviewDialog, SystemUI::SystemScreen)

 public:
  // Leaving the dialog counts as an empty review.
  void OnBack() override { Finish(""); }

 private:
  void Post() { Finish(Words->GetText()); }
  void Finish(const std::string& review) {
    Words->EndEdit();
    LocalReviewService::InUse()->Finish(review);
    Close();
  }

  Ref<TextField> Words;

  PELLMAR_FIELDS(Words)
  PELLMAR_OPERATIONS(Post, OnBack)
};

class ReviewPresenter : public Component {
  PELLMAR_CLASS(ReviewPresenter, Component)

  void OnEnable() override {
    const Ref<LocalReviewService> service = LocalReviewService::InUse();
    // The dialog opens when the service launches a flow; without a local service nothing is
    // hooked.
    if (service) Listen(service->OnLaunched, [this] { SystemUI::SystemCanvas::Show(Dialog); });
  }

  Template<ReviewDialog> Dialog;

  PELLMAR_FIELDS(Dialog)
};

PELLMAR_REGISTER(ReviewDialog)
PELLMAR_REGISTER(ReviewPresenter)

}  // namespace Pellmar
