#pragma once

#include <memory>

#include "core/scene_singleton.h"
#include "gameplay/tray/collection_tray_view.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::Gameplay {

/// The row of holders in which three equal items match. Its rules act at once; flights and merges follow on screen.
class CollectionTrayController : public SceneSingleton<CollectionTrayController> {
  PELLMAR_CLASS(CollectionTrayController, SceneSingleton<CollectionTrayController>)

 public:
  /// A collect raises these three in this order; a match then changes the count again.
  static inline Event<int> OnItemsCountChanged;
  static inline Event<std::string> OnCollected;
  /// Rightmost first.
  static inline Event<ItemList> OnItemsMatched;
  /// An item has gone back to the board. An undo raises it for goal items only.
  static inline Event<ItemList> OnItemsCleared;

  CollectionTrayController();
  ~CollectionTrayController() override;

  /// Never empty; emptied at each `Initialize` and theme, in place, as the view holds it.
  std::unique_ptr<CollectionTrayModel> Model;
  Ref<CollectionTrayView> View;

  void LoadTheme(const Template<CollectionTrayView>& source);
  /// An empty tray for a new level.
  void Initialize();

  const ItemList& Items() const;
  int VacantItemHolderCount() const;
  bool HasSpace() const { return VacantItemHolderCount() > 0; }
  Ref<Node> UndoForceTarget() const { return View->UndoTarget; }
  Ref<ItemHolderView> GetItemHolder(const Ref<Item>& item) const;
  /// The holder after the first one with this id.
  Ref<ItemHolderView> GetCenterItemHolder(const std::string& item_id) const;

  /// False when the tray is full. Follow it with `MatchItems`.
  bool Collect(const Ref<Item>& item, float tween_time);
  /// True when exactly three lay in the tray. They merge once the last has landed, after `tween_time`.
  bool MatchItems(const std::string& item_id, float tween_time);
  /// For an item that only passes through: it flies to a holder and vanishes there.
  void CollectExtraItem(const Ref<Item>& item, float tween_time, const Template<Effect>& effect,
                        const std::string& sfx_key);
  /// Both give the items rightmost first, for the caller to dispose of. The first raises no event.
  ItemList RemoveItemsByBooster(const std::string& id);
  ItemList RemoveItems(const std::string& item_id, float tween_time);
  /// Throws the rightmost item back, if there is one. The force acts for one physics step.
  void UndoLastCollect(float undo_force);
  /// Empties the tray at once; its items return to the board one by one.
  void ClearSpace();
  /// Puts at once on the board the items that a cleared tray has not sent back yet.
  void ReturnClearedItems();

  /// These four take effect on the next frame.
  void ShowTray();
  void HideTray();
  void LevelComplete();
  void LevelFailOutOfSpace();

  void ShakeTray() const { View->Shake(); }
  void PlayMagnetEffect(const std::string& item_id) const;
  void PlaySpecialItemEffects(const ItemList& items) const;
  static void PlayUndoEffects(const ItemHolderView& item_holder) { CollectionTrayView::PlayUndoEffects(item_holder); }
  void OnHolderFlipped(int holder_id) const { View->OnHolderFlipped(holder_id); }

 private:
  void OnEnable() override;
  void TabShowing(TabType tab);

  void OnItemsChanged();
  void RefreshAfter(float delay, float duration);
  void Post(std::function<void(CollectionTrayView&)> change);
  void StopOutOfSpaceEffect();
  Routine ReturnItems();
  void ReturnNextItem();
  void PutBackOnBoard(const Ref<Item>& item, bool announce);

  int ItemHolderCount = 7;
  /// The matched items' flight together, and their shrinking after it.
  float MatchItemTweenTime = 2;
  float MatchItemScaleTime = 0.5F;

  Ref<Node> GameWorld;
  Ref<Effect> OutOfSpaceEffect;
  /// Cleared from the tray and not yet back on the board; the next to go is last.
  ItemList returning_;

  PELLMAR_FIELDS(View, ItemHolderCount, MatchItemTweenTime, MatchItemScaleTime)
};

}  // namespace Pellmar::Gameplay
