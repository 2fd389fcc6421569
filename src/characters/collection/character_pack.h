#pragma once

#include <span>

#include "characters/collection/character_items_controller.h"
#include "effects/particles_controller.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::CharacterItems {

class CharacterBackpack;
class CharacterItem;
class CharacterNameCard;

/// One page of the carousel: a neighbour's backpack and, when it is opened, their polaroids. Setting up, showing and
/// opening are in character_pack.cpp; the star's flight and all that follows it in character_pack_rewards.cpp.
class CharacterPack : public Component {
  PELLMAR_CLASS(CharacterPack, Component)

 public:
  static constexpr const char* PACK_COMPLETE = "PackComplete";
  static constexpr const char* PACK_END = "PackEnd";
  static inline Event<bool> OnPackOpen;

  Event<> OnPackShown;
  Event<> OnPackHidden;
  /// The pack begins to close, and has closed.
  Event<> OnPackClose;
  Event<> OnPackClosed;
  /// The completed pack has left the screen.
  Event<> OnPackEnd;
  Event<Ref<CharacterPack>> OnPackUnlocked;
  bool TestingPackComplete = false;

  /// The view after the last neighbour's has the index -1, no id and no backpack.
  int PackIndex() const { return pack_index_; }
  const std::string& PackID() const { return pack_id_; }
  const Ref<CharacterBackpack>& Backpack() const { return backpack_; }
  std::span<const Ref<CharacterItem>> CharacterItemsOnBackPack() const;
  Color CharacterColor() const;
  CharacterPackState CurrentState() const { return current_state_; }
  bool Locked() const { return current_state_ == CharacterPackState::Locked; }
  bool IsOpen() const;
  bool Shown() const;

  void Initialize(int pack_index, bool initialize_locked);
  void Refresh(bool locked);
  void SetStates(bool instant, bool locked);
  void SetPackState(CharacterPackState state, bool instant);
  void SetBackpackState();
  void SetItemsState();
  void SetBackPackItemsState(bool force_update);

  /// The tutorial's opening leaves the name card out.
  void OpenPack(bool ftue);
  void ClosePack(bool play_sfx);
  void ToggleOpen();
  void ShowPack(bool instant, TabDirection direction);
  void HidePack(bool instant, TabDirection direction);

  bool JustCompletedPack() const;
  const std::vector<Reward>& PackCompletionRewards() const;
  static bool CanShootStar();
  /// As if the star in flight had landed.
  void ForceStarEntered();
  void OnPolaroidUpdated() const;
  void OnPolaroidCollected(int index);
  void UnlockNext(int just_collected);
  void PackCompleted();
  void TestPackCompleted();

  // The ends of its animations.
  void PackShown();
  void PackHidden();
  void PackOpened();
  void PackClosed() const { OnPackClosed(); }
  void OnPackCompleted();
  void PackEnd();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Bind(int pack_index);
  void CreateBackpack();
  void SetOpen(bool open);
  void Slide(bool show, bool instant, TabDirection direction);

  Routine TryShootStarToPolaroid();
  Ref<CharacterItem> StarTarget() const;
  /// The keepsake at this place in the backpack, if there is one.
  Ref<CharacterItem> BackpackItem(int index) const;
  Routine ShowProgress(int index);
  void SayGoodbye();
  void PackCompleteOut();

  Ref<ParticlesController> StarParticlesController;
  Ref<ParticlesController> ProgressParticlesController;
  Ref<Node> BackpackParent;
  Ref<Pellmar::CharacterItems::CharacterNameCard> CharacterNameCard;
  /// Those of the open pack.
  std::vector<Ref<CharacterItem>> CharacterItems;

  int pack_index_ = -1;
  std::string pack_id_;
  CharacterPackState current_state_ = CharacterPackState::Locked;
  bool initialized_ = false;
  bool sliding_ = false;
  Ref<CharacterBackpack> backpack_;
  Ref<CharacterItem> star_target_;
  /// From the wait for the star to its landing.
  RoutineHandle star_shot_;

  PELLMAR_FIELDS(StarParticlesController, ProgressParticlesController, BackpackParent, CharacterNameCard,
                 CharacterItems)
  PELLMAR_OPERATIONS(PackShown, PackHidden, PackOpened, PackClosed, OnPackCompleted, PackEnd)
};

}  // namespace Pellmar::CharacterItems
