/*
 * Draws progress on the star ladder: a bar with a tag for added XP, the icon of the item being
 * worked on, and a view that fills both from the model. The view expects the model to have
 * advanced already, and is told whether another scoring pass follows.
 */
#include "progression/meta/progress_view.h"

#include "characters/character_views.h"
#include "engine/animation/animator.h"
#include "progression/meta/meta_progression_system_model.h"

namespace Pellmar::Progression {

PELLMAR_REGISTER(ProgressBar)
PELLMAR_REGISTER(ProgressView)
PELLMAR_REGISTER(MetaProgressionSystemView)

void ProgressBar::AnimateProgressBarFill(int current, int required, float time) {
  // A bar at 0.9 that is sent to 1 of 5 starts again from 0 instead of running backwards. Testing
  // for 0 first avoids the division.
  if (required == 0 || static_cast<float>(current) / static_cast<float>(required) < CurrentFill()) SetFill(0, true);
  Base::AnimateProgressBarFill(current, required, time);
}

void ProgressBar::AddXP(int xp, bool instant) {
  SetTagCount(tag_count_ + xp);
  Base::SetProgressBarFill(CurrentProgress + xp, instant);
  Get<Animator>()->Play("Character_Progress_Bar_AddXP");
}

void ProgressBar::SetTagColor(Color color) {
  if (std::exchange(XPTag->Color, color) != color) ResetTag();
}

void ProgressBar::SetTagCount(int count) {
  tag_count_ = count;
  XPTagText->SetText(fmt::format("+ {}", count));
}

void ProgressView::SetCharacterObjectIcon(const std::string& pack_id, const std::string& item_id) {
  Icon->SetItemIcon(pack_id, item_id);
}

void MetaProgressionSystemView::UpdateProgression(const MetaProgressionSystemModel& model,
                                                  bool another_pass_remaining) {
  constexpr float FillSeconds = 1;
  if (!ProgressView || model.IsMetaCollectionCompleted()) return;
  const int level = model.CurrentMetaLevel();
  // Before another pass the level has already risen while the stars still equal the completed
  // entry's need, so measuring against that entry shows a full bar, such as 10 of 10.
  const int required = model.Entry(another_pass_remaining ? level - 1 : level).RequiredStars;
  ProgressView->AnimateProgressBarFill(model.CurrentStars(), required, FillSeconds);
  ProgressView->SetCharacterObjectIcon(model.Entry(level).PackID, model.Entry(level).ItemName);
}

}  // namespace Pellmar::Progression
