/*
 * Keeps the number of collected books in a controller and shows it in a view. The two are joined
 * by the event alone: the controller raises it on a change, and the view compares the new count
 * with the one it last showed.
 */
#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

class CvMultipleText;

struct BooksCounterModel {
  int CurrentItemsCollected = 0;
};

/// Counts the books collected in this level.
class BooksCounterController : public SceneSingleton<BooksCounterController> {
  PELLMAR_CLASS(BooksCounterController, SceneSingleton<BooksCounterController>)

 public:
  static inline Event<int> OnCounterUpdated;

  int CurrentItemsCollected() const { return Model.CurrentItemsCollected; }
  void Initialize() { ClearCounter(); }
  void SpecialItemCollected() { SetCounter(CurrentItemsCollected() + 1); }
  void DecrementCounter() { SetCounter(CurrentItemsCollected() - 1); }
  void ClearCounter() { SetCounter(0); }
  // The other changes go through here. The count is stored before the event is raised, so a
  // listener that asks the controller gets the new one.
  void SetCounter(int count);

 private:
  BooksCounterModel Model;
};

/// Shows that count; collected books fly here.
class BooksCounterView : public Component {
  PELLMAR_CLASS(BooksCounterView, Component)

 private:
  void OnEnable() override;
  void OnCounterUpdated(int count);
  void Show(int count);

  Ref<CvMultipleText> CounterText;
  int shown_ = 0;

  PELLMAR_FIELDS(CounterText)
};

}  // namespace Pellmar
