#pragma once

#include <optional>

#include "effects/particle_receivers.h"
#include "localization/tessiv_text.h"
#include "types/reward.h"
#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar {
struct CharacterData;
class CvMultipleText;
}  // namespace Pellmar

namespace Pellmar::CharacterItems {

class CharacterItem;

/// How many of a pack's keepsakes are packed, with the gift that waits at its end.
class BackPackProgressBar : public CvProgressBar {
  PELLMAR_CLASS(BackPackProgressBar, CvProgressBar)

 public:
  void SetProgressBarFill(int current, int total) { Base::SetProgressBarFill(current, total, true); }
  /// Starts over from empty rather than running backwards.
  void AnimateProgressBarFill(int current, int total, float time);
  /// The bar moves when the next particle arrives.
  void WaitForParticleToFill(int current, int total);

  void SetBonusGift(const std::vector<Reward>& rewards);
  void ToggleBonusGiftRewardPanel();
  void HideBonusGiftRewardPanel();

  void SetProgressText(int current, int total) override;
  void AnimateProgressText(int current, int total, float /*time*/, Ease /*ease*/) override {
    SetProgressText(current, total);
  }

  Ref<ParticlesTriggerController> TriggerController;

 private:
  void OnEnable() override;
  void OnDisable() override { HideBonusGiftRewardPanel(); }
  void OnParticlesEnter();

  Ref<Node> BonusGiftRewardPanel;
  Ref<CvMultipleText> TextProgress;

  PELLMAR_FIELDS(TriggerController, BonusGiftRewardPanel, TextProgress)
  PELLMAR_OPERATIONS(ToggleBonusGiftRewardPanel, HideBonusGiftRewardPanel)
};

/// A neighbour's backpack, with the polaroids around it. Each step of its evolution packs one more keepsake.
class CharacterBackpack : public Component {
  PELLMAR_CLASS(CharacterBackpack, Component)

 public:
  Ref<Node> Bag;
  std::vector<Ref<CharacterItem>> CharacterItems;
  Ref<Pellmar::CharacterItems::BackPackProgressBar> BackPackProgressBar;

  /// The ends of those two animations.
  Event<> OnEvolved;
  Event<> OnUnlocked;

  int CurrentEvolution() const { return current_evolution_; }
  void SetEvolution(int evolution, bool instant);
  void Open(bool open);
  /// `opens_at` is the level that unlocks it; none for a view that no level unlocks.
  void Locked(bool locked, bool instant, std::optional<int> opens_at = std::nullopt);
  /// A tap on it while locked: the padlock rattles, and the level that opens it stands out.
  void Knock();
  void SetProgressBarFill(int current, int total) const { BackPackProgressBar->SetProgressBarFill(current, total); }
  void ProgressBarParticleAnimation(int current, int total) const {
    BackPackProgressBar->WaitForParticleToFill(current, total);
  }

  void Evolved() const { OnEvolved(); }
  void Unlocked() const { OnUnlocked(); }

 private:
  int current_evolution_ = 0;
  /// Says at which level it opens, while it is locked.
  Ref<TessivAlphaNumericText> OpensAt;

  PELLMAR_FIELDS(Bag, CharacterItems, BackPackProgressBar, OpensAt)
  PELLMAR_OPERATIONS(Evolved, Unlocked)
};

/// The neighbour's greeting at the top of an open pack.
class CharacterNameCard : public Component {
  PELLMAR_CLASS(CharacterNameCard, Component)

 public:
  void Initialize(const CharacterData& data);
  void Show(int pack_index);

 private:
  Ref<Image> Avatar;
  Ref<TessivTmpUiText> Text;
  Ref<TessivTmpUiText> TitleText;
  Ref<CharacterItems::BackPackProgressBar> BackPackProgressBar;

  PELLMAR_FIELDS(Avatar, Text, TitleText, BackPackProgressBar)
};

/// Passes on the particles that hit a collider below it.
class CharacterBackpackEvolution : public Component {
  PELLMAR_CLASS(CharacterBackpackEvolution, Component)

 public:
  static inline Event<> OnParticleHit;

 private:
  void OnEnable() override;
};

/// Shows, of the backpacks below it, the one that is being filled.
class MainMenuCharacterBackpack : public Component {
  PELLMAR_CLASS(MainMenuCharacterBackpack, Component)

 public:
  void Initialize();
};

}  // namespace Pellmar::CharacterItems
