#pragma once

#include "characters/character_views.h"
#include "characters/collection/character_items_controller.h"
#include "effects/particle_receivers.h"
#include "localization/tessiv_text.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::CharacterItems {

class CharacterPack;

/// The polaroid of one keepsake, whose picture develops as stars land on it.
class CharacterItem : public Component {
  PELLMAR_CLASS(CharacterItem, Component)

 public:
  /// Above the tutorial's dimming.
  static constexpr int SortingOrder = 16;
  static inline Event<Ref<CharacterItem>> OnStarHit;

  /// Both pulls the star and reports it.
  Ref<VFX::ParticlesTriggerController> ParticlesTriggerController;

  int ItemIndex() const { return item_index_; }
  const std::string& ItemID() const { return item_id_; }
  CharacterItemState CurrentState() const { return current_state_; }
  bool Initialized() const { return static_cast<bool>(parent_); }

  void Initialize(int item_index, const Ref<CharacterPack>& parent, bool force_update_text);
  void RefreshState(bool force_update_text);
  void SetState(CharacterItemState state, bool instant);
  /// It takes taps while it waits to be collected, and afterwards whenever its pack is open.
  void RefreshInteractable();
  void SetInteractable(bool interactable);
  void SetStarCountTMPs(const std::string& text);
  void ToggleOverrideSorting(bool on);

  /// Reveals it as the next to be filled.
  void UnlockedAnimation();
  /// A star is on its way. Only the first arrival after this call counts.
  void ExpectStar() { expects_star_ = true; }
  void ForceStarEntered();
  void Collect();
  void OnClick() { ShowDescription(); }
  void CollectSound();

 private:
  void OnEnable() override;
  void Bind(int item_index, const Ref<CharacterPack>& parent);
  void ShowStars(int stars, int required, bool instant);
  void ShowCurrentStars(bool instant);
  void Develop(float share, bool instant);
  void Collected();
  /// Empty when the popup is open already.
  Ref<PopUp> ShowDescription();

  Ref<Engine::CanvasGroup> CanvasGroup;
  Ref<TessivTmpUiText> ItemLabel;
  std::vector<Ref<Text>> StarCountTextMeshes;
  Ref<Pellmar::CharacterItemIcon> CharacterItemIcon;
  /// Takes the neighbour's colour.
  Ref<Image> Backdrop;
  /// The dark film over the part of the picture that has not developed yet.
  Ref<Image> Film;
  Ref<ParticleSystem> StarAddedPS;

  Ref<CharacterPack> parent_;
  int item_index_ = 0;
  std::string item_id_;
  CharacterItemState current_state_ = CharacterItemState::Locked;
  bool expects_star_ = false;

  PELLMAR_FIELDS(ParticlesTriggerController, CanvasGroup, ItemLabel, StarCountTextMeshes, CharacterItemIcon, Backdrop,
                 Film, StarAddedPS)
  PELLMAR_OPERATIONS(OnClick, CollectSound)
};

}  // namespace Pellmar::CharacterItems
