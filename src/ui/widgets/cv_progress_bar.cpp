/*
 * Drives a main bar with its linked bars, pointers and texts, and a separate preview bar. The
 * setters lead either to ShowProgress, which applies everything at once, or to
 * AnimateProgressBarFill, which runs tweens; both move the bar through SetFill. From there
 * OnBarUpdate makes linked bars and pointers follow, and OnBarComplete clears BarAnimating and
 * calls the caller back. The preview keeps its own progress but shares TotalProgress.
 */
#include "ui/widgets/cv_progress_bar.h"

#include <algorithm>

#include "core/extensions/string_extensions.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace Pellmar {
namespace {

constexpr float PreviewAddTime = 0.1F;

// 30 of 40 gives 0.75, 50 of 40 gives 1, and a total of 0 gives an empty bar instead of a division
// by zero.
float Ratio(int current, int total) {
  return total == 0 ? 0 : std::min(static_cast<float>(current) / static_cast<float>(total), 1.0F);
}

std::string ProgressText(int current, int total) {
  return fmt::format("{0} / {1}", current, total);
}

}  // namespace

void CvProgressBar::SetProgressBarFill(int current, int total, bool instant, float time, const Action& on_complete,
                                       Ease ease) {
  // The clamped number also reaches the text and CurrentProgress: with a total of 10, 12 becomes
  // 10 and -3 becomes 0.
  if (ClampCurrentProgress) current = current < 0 ? 0 : std::min(current, total);
  instant ? ShowProgress(current, total, on_complete) : AnimateProgressBarFill(current, total, time, on_complete, ease);
}

void CvProgressBar::SetProgressBarFill(int current, bool instant, float time, const Action& on_complete, Ease ease) {
  instant ? ShowProgress(current, TotalProgress, on_complete)
          : AnimateProgressBarFill(current, TotalProgress, time, on_complete, ease);
}

void CvProgressBar::ShowProgress(int current, int total, const Action& on_complete) {
  CurrentProgress = current;
  TotalProgress = total;
  SetProgressText(current, total);
  SetFill(Ratio(current, total), true, 0, on_complete);
}

void CvProgressBar::AnimateProgressBarFill(int current, int total, float time, const Action& on_complete, Ease ease) {
  CurrentProgress = current;
  // Without a main bar no completion would clear the flag, so it stays false.
  BarAnimating = static_cast<bool>(MainProgressbar);
  SetFill(Ratio(current, total), false, time, on_complete, ease);
  AnimateProgressText(current, total, time, ease);
}

void CvProgressBar::RefillTo(int current, int total, float time) {
  // A lower target is reached from empty: from 0.9 to 0.2 the bar drops to 0 and then rises to
  // 0.2.
  if (Ratio(current, total) < CurrentFill()) SetFill(0, true);
  AnimateProgressBarFill(current, total, time);
}

void CvProgressBar::SetFill(float fill, bool instant, float time, const Action& on_complete, Ease ease) {
  if (!MainProgressbar) return;
  Tweens::Kill(MainProgressbar);
  if (instant) {
    MainProgressbar->FillAmount = Clamp01(fill);
    OnBarUpdate();
    return OnBarComplete(on_complete);
  }
  // The callbacks use this component, so the tween must not outlive it.
  Tweens::Fill(MainProgressbar, Clamp01(fill), time)
      .Eased(ease)
      .Until(this)
      .OnUpdate([this] { OnBarUpdate(); })
      .OnComplete([this, on_complete] { OnBarComplete(on_complete); });
}

void CvProgressBar::AddProgress(int progress, bool instant, Ease ease) {
  CurrentProgress += progress;
  instant ? SetProgressBarFill(CurrentProgress, TotalProgress, true)
          : AnimateProgressBarFill(CurrentProgress, TotalProgress, DefaultTime, {}, ease);
  // Comes last, because it compares the new CurrentProgress with the total.
  AddAnimation();
}

void CvProgressBar::SetPreviewProgressBarFill(int current, int total, bool instant, float time) {
  if (!PreviewProgressionBar) return;
  if (!instant) return AnimatePreviewProgressBarFill(current, total, time);
  Tweens::Kill(PreviewProgressionBar);
  TotalProgress = total;
  PreviewProgress = current;
  PreviewProgressionBar->FillAmount = Ratio(current, total);
}

void CvProgressBar::SetPreviewProgressBarFill(int current, bool instant, float time) {
  SetPreviewProgressBarFill(current, TotalProgress, instant, time);
}

void CvProgressBar::AnimatePreviewProgressBarFill(int current, int total, float time) {
  if (!PreviewProgressionBar) return;
  PreviewProgress = current;
  const float target = Ratio(current, total);
  // The animated preview does not run backwards: a change from 0.8 to 0.3 restarts at 0.
  if (target < PreviewProgressionBar->FillAmount) PreviewProgressionBar->FillAmount = 0;
  Tweens::Kill(PreviewProgressionBar);
  Tweens::Fill(PreviewProgressionBar, target, time);
}

void CvProgressBar::AddPreviewProgress(int progress, bool instant) {
  // PreviewProgress is stored when a tween starts, not when it ends, so quick calls add up: 3,
  // then 2 and 2, aims at 7.
  SetPreviewProgressBarFill(PreviewProgress + progress, instant, PreviewAddTime);
}

void CvProgressBar::SetPreviewBarColor(Color color) const {
  if (PreviewProgressionBar) PreviewProgressionBar->Color = color.WithAlpha(PreviewProgressionBar->Color.A);
}

void CvProgressBar::SetProgressPointerPosition(float progress, const Image& bar) const {
  for (const Ref<Node>& pointer : ProgressBarPointers) {
    pointer->Box().SetAnchoredPosition(GetPositionInBar(progress, *pointer, bar));
  }
}

Vec2 CvProgressBar::GetPositionInBar(float progress, Node& to_place, const Image& bar) const {
  Vec2 position = to_place.Box().AnchoredPosition();
  // With a BarSize of 400 by 20, progress 0.25 puts a pointer on a horizontal bar at x 100, or at
  // -100 when the fill is reversed; its y is kept.
  const Vec2 along = BarSize() * Clamp01(progress) * (bar.FillReversed ? -1.0F : 1.0F);
  if (bar.Fill == ImageFill::Horizontal) position.x = along.x;
  if (bar.Fill == ImageFill::Vertical) position.y = along.y;
  return position;
}

void CvProgressBar::SetProgressText(int current, int total) {
  for (const Ref<Text>& text : ProgressionTexts) {
    Tweens::Kill(text);
    text->SetText(ProgressText(current, total));
  }
}

void CvProgressBar::AnimateProgressText(int current, int total, float time, Ease ease) {
  for (const Ref<Text>& text : ProgressionTexts) {
    // Counting starts from the number on display, so an interrupted count goes on from where it
    // stood; a text without a slash is read whole.
    const int shown = StringExtensions::ToInt(text->Value.substr(0, text->Value.find('/')));
    Tweens::Kill(text);
    Tweens::Number(text, shown, current, time, [text, total](int count) {
      text->SetText(ProgressText(count, total));
    }).Eased(ease);
  }
}

void CvProgressBar::AddAnimation() {
  const Ref<Animator> animator = Get<Animator>();
  if (!animator) return;
  animator->SetBool("Complete", CurrentProgress >= TotalProgress);
  animator->SetTrigger("Add");
  animator->Play("Add");
}

void CvProgressBar::OnBarUpdate() {
  for (const Ref<Image>& linked : LinkedBars) linked->FillAmount = CurrentFill();
  SetProgressPointerPosition(CurrentFill(), *MainProgressbar);
}

void CvProgressBar::OnBarComplete(const Action& on_complete) {
  // Cleared before the callback, which may start a new animation and set the flag again.
  BarAnimating = false;
  if (on_complete) on_complete();
}

PELLMAR_REGISTER(CvProgressBar)

}  // namespace Pellmar
