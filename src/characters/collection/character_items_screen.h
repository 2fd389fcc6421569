#pragma once

#include "core/scene_singleton.h"
#include "ui/input/corvane_event_trigger.h"
#include "ui/input/system_back.h"
#include "ui/scrolling/scroll_dots.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::CharacterItems {

class CharacterPack;

/// The carousel of backpacks on the Home page: one view for each neighbour, and a last one that is always locked.
class CharacterItemsScreen : public SceneSingleton<CharacterItemsScreen> {
  PELLMAR_CLASS(CharacterItemsScreen, SceneSingleton<CharacterItemsScreen>)

 public:
  /// A star is waiting to fly into a polaroid.
  bool ShootStar = false;

  Event<> OnShown;
  Event<> OnHidden;
  /// A star and all that followed it are over; true when that has led to a new pack.
  Event<bool> OnAnimationFinished;
  Event<bool> OnPackOpen;
  /// The pack's id, and whether the menu's bars may show.
  Event<std::string, bool> OnPackChanged;

  void Initialize(bool show = true);
  bool IsInitialized() const { return initialized_; }
  void Show(bool instant, TabDirection direction);
  void Hide(bool instant, TabDirection direction);
  void SetInputEnabled(bool enabled);

  /// The view that is shown.
  int CurrentPack() const { return current_pack_; }
  Ref<CharacterPack> GetCurrentPack() { return CharacterPacks().at(current_pack_); }
  std::string CurrentPackID();
  /// It is the pack that is being filled.
  bool IsCurrentPack() const;
  void ShowNext(bool hide_current, bool show_next_locked);
  void ShowPrevious(bool hide_current);
  void ShowCurrent(bool hide_current);

  void Open();
  void Close(bool play_sfx);
  bool IsCracterPackOpen();
  Ref<Node> ClosedPackInteractionGameObject() const { return &ClosedPackInteractionTrigger->GetNode(); }
  Ref<Node> OpenPackInteractionGameObject() const { return &OpenPackInteractionTrigger->GetNode(); }

  static bool JustUnlockedMeta();
  static bool IsMetaCollectionCompleted();
  /// The star flies when a view has next been shown.
  void UpdateStarFeedback() { ShootStar = true; }
  /// Sends a full pack off and brings in the next; with any other, the animation is over.
  void HandlePackCompletion();
  void AnimationFinished() const { OnAnimationFinished(false); }

 private:
  void OnEnable() override;
  const std::vector<Ref<CharacterPack>>& CharacterPacks();
  int LastView() { return static_cast<int>(CharacterPacks().size()) - 1; }
  /// Once after each `Initialize`; the packs that are not shown wait for the frames after it, unless asked for first.
  void InitializePack(int pack);
  Routine InitializeWaitingPacks();
  void MoveTo(int pack, TabDirection direction, bool hide_current, bool locked);
  void PackChanged(int pack, bool try_show_bars);
  void PackOpened(bool open);
  void OnClicked();
  void BackPressed();
  void OnSwiped(SwipeDirection direction);
  void PackShown();
  void PackHidden();
  bool TryShowNewCharacter();
  void PackEnded();
  void PackUnlocked();
  void UnlockCurrentPack();

  Ref<CorvaneEventTrigger> ClosedPackInteractionTrigger;
  Ref<CorvaneEventTrigger> OpenPackInteractionTrigger;
  Ref<Pellmar::ScrollDots> ScrollDots;
  float cooldownTimeClick = 0.5F;

  std::vector<Ref<CharacterPack>> packs_;
  std::vector<int> waiting_;
  RoutineHandle catching_up_;
  std::optional<double> lastClickTime;
  int current_pack_ = 0;
  bool initialized_ = false;
  bool input_enabled_ = true;

  PELLMAR_FIELDS(ClosedPackInteractionTrigger, OpenPackInteractionTrigger, ScrollDots, cooldownTimeClick)
};

}  // namespace Pellmar::CharacterItems
