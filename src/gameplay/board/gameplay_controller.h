#pragma once

#include "core/scene_singleton.h"
#include "gameplay/board/gameplay_model.h"
#include "types/level_key.h"

namespace Pellmar::Gameplay {

/// Turns touches into collected items and keeps the list of what lies on the board. The finger and the level's life
/// cycle are in gameplay_controller.cpp, and what becomes of a tapped item in item_collection.cpp.
class GameplayController : public SceneSingleton<GameplayController> {
  PELLMAR_CLASS(GameplayController, SceneSingleton<GameplayController>)

 public:
  /// The board has become playable.
  static inline Event<LevelKey> GampeplayStart;
  /// After every tap on an item.
  static inline Event<> OnMoveDone;

  GameplayModel Model;
  /// The one item that the first level's tutorial lets the player touch.
  Ref<Item> FTUEItem;

  /// Copy it before a walk that collects or destroys.
  const ItemList& Items() { return Model.Items(); }
  const ItemList& ItemsOnBoard() { return Model.Items(); }
  void AddItemToGameBoard(const Ref<Item>& item) { Model.AddItem(item); }
  void RemoveItemFromGameBoard(const Ref<Item>& item) { Model.RemoveItem(item); }
  void ResetItemsOnGameBoard() { Model.ResetItems(); }
  bool IsOnBoard(const Ref<Item>& item);
  bool HasMatchingItems(int item_count) { return !GetTopMostItems(item_count, true).empty(); }
  ItemList GetTopMostItems(int item_count, bool match) { return Model.GetTopMostItems(item_count, match); }
  static bool HasRoomInTray(int count);
  /// In this level.
  int ItemsCollected() const { return items_collected_; }

  void LockInput() { input_locked_ = true; }
  void UnlockInput() { input_locked_ = false; }
  /// By the lock or by a popup.
  bool InputLocked() const;
  /// Nothing at all keeps touches from the board.
  bool TakesTaps() const;
  /// What a finger at this screen point is on.
  Ref<ISelect> SelectableAt(Vec2 screen_point) const;
  /// False for what a tutorial keeps the player from touching.
  bool MayHover(const Ref<ISelect>& selectable) const;

  Ref<ISelect> HoveredSelectable() const { return hovered_; }
  void SetHoveredSelectable(const Ref<ISelect>& selectable) { hovered_ = selectable; }
  void ResetHoveredSelectable();

  void TryCollectSelectable(const Ref<ISelect>& selectable);
  /// Pulls items of one id into the tray together.
  void TryMagnetCollect(const ItemList& items, float items_tween_time);

  /// Run by the frame before physics moves the heap on, while it lies where the last frame showed it to the player.
  static void FindUnderFinger();

  /// Ends the wait for play to begin, the check for strays and the clean-up after a win.
  void StopLevelRoutines() { level_span_.Renew(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { HandleInput(); }

  void HandleInput();
  /// What the finger is on, as found early in this frame.
  Ref<ISelect> UnderFinger(const Touch& touch);
  Ref<ISelect> SelectableUnder(const Touch& touch);
  /// Not taken by a power-up, a booster or the tray meanwhile.
  bool IsStillThere(const Ref<ISelect>& selectable);
  void MouseOverSelectable(const Ref<ISelect>& selectable);

  void OnLevelBeginLoad(const LevelKey& level);
  void OnLevelStarted();
  void LevelCompleted();
  void LevelFailed();
  void StartLevelRoutine(Routine routine);
  Routine LevelStart();
  Routine CheckBounds();
  Routine DestroyRemainingItems();

  void TryCollectItem(const Ref<Item>& item);
  void CommonItemCollected(const Ref<Item>& item);
  void TryMatch(const std::string& item_id, float tween_time);
  void GoalEffect(const Item& item) const;
  void SpecialItemCollected(const Ref<Item>& item);
  void SpecialItemTween(const Ref<Item>& item);
  void OnSpecialItemCollected(const Ref<Item>& item);
  void PowerUpCollected(const Ref<Item>& item);
  void EventItemCollected(const Ref<Item>& item);
  void BoxTowerItemCollected(const Ref<Item>& item);

  LayerMask ItemsLayerMask;
  /// A tapped book leaps toward the camera, rests, and flies to its counter.
  float InitialTweenJumpTime = 0.25F;
  float InitialTweenJump = 25;
  float SpecialStaticDelay = 0.1F;
  float SpecialTweenTime = 2;
  float SpecialItemDistance = 0;
  float SpecialItemJumpPower = 0;
  float SpecialItemScaleDown = 0.3F;
  float GoalEffectOffset = 0;
  float DestroyItemsStartDelay = 2;
  float DestroyItemsInterval = 0.1F;
  float BoundCheckTime = 1;
  /// The flight into the tray.
  float ItemCollectionTime = 0.25F;

  LevelKey CurrentLevel;
  bool PlayedOutOfSpace = false;
  bool play_began_ = false;
  bool input_locked_ = false;
  int items_collected_ = 0;
  Ref<ISelect> hovered_;
  Vec2 picked_at_{0};
  Ref<ISelect> under_finger_;
  std::int64_t found_in_frame_ = -1;
  /// The board that is enabled, for the early search.
  static inline Ref<GameplayController> enabled_;
  Lifetime level_span_;

  PELLMAR_FIELDS(ItemsLayerMask, InitialTweenJumpTime, InitialTweenJump, SpecialStaticDelay, SpecialTweenTime,
                 SpecialItemDistance, SpecialItemJumpPower, SpecialItemScaleDown, GoalEffectOffset,
                 DestroyItemsStartDelay, DestroyItemsInterval, BoundCheckTime, ItemCollectionTime)
};

}  // namespace Pellmar::Gameplay
