/*
 * Stores the count and announces it through a static event, on which the view redraws its text.
 */
#include "characters/chapters/books_counter.h"

#include "audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar {

PELLMAR_REGISTER(BooksCounterController)
PELLMAR_REGISTER(BooksCounterView)

void BooksCounterController::SetCounter(int count) {
  Model.CurrentItemsCollected = count;
  OnCounterUpdated(count);
}

void BooksCounterView::OnEnable() {
  Listen(BooksCounterController::OnCounterUpdated, &BooksCounterView::OnCounterUpdated);
  Show(0);
}

void BooksCounterView::OnCounterUpdated(int count) {
  // Going from 2 to 3 plays the sound and the animations; a reset from 3 to 0 just changes the
  // text.
  if (shown_ < count) {
    AudioManager::PlaySFX(AudioConsts::SPECIAL_OBJECT_LAND);
    Get<Animator>()->Play("Book_Added");
    Get<Animator>()->Play("Book_Effect");
  }
  Show(count);
}

void BooksCounterView::Show(int count) {
  shown_ = count;
  CounterText->SetText(std::to_string(count));
}

}  // namespace Pellmar
