/*
 * Compares the store's state with what the player was last told, on each update, and shows or
 * withdraws the matching message.
 */
#include "services/system/save_notices.h"

#include "engine/animation/animator.h"
#include "engine/store/store.h"

namespace Pellmar::SystemUI {

void SaveFailingNotice::Leave() {
  Get<Animator>()->SetTrigger("Leave");
}

void SaveNotices::OnUpdate() {
  const std::vector<std::string>& copies = Store::SetAsideCopies();
  // Copies found together share one dialog: with 1 told and 3 present, the count moves straight to
  // 3.
  if (copies.size() > copies_told_) {
    copies_told_ = copies.size();
    SystemCanvas::Show(SetAsideDialog)->Fill(Store::Folder());
  }
  if (Store::IsSaveFailing() && !failing_) failing_ = SystemCanvas::Show(Failing);
  // Emptying `failing_` keeps the trigger from being set again and lets a later failure show a new
  // notice.
  if (!Store::IsSaveFailing() && failing_) std::exchange(failing_, nullptr)->Leave();
}

void SaveNotices::OnDestroy() {
  if (App::IsQuitting()) copies_told_ = 0;
}

PELLMAR_REGISTER(SaveFailingNotice)
PELLMAR_REGISTER(SaveSetAsideDialog)
PELLMAR_REGISTER(SaveNotices)

}  // namespace Pellmar::SystemUI
