#pragma once

#include <vector>

#include "types/ftue_type.h"
#include "types/power_up_type.h"

namespace Pellmar::Engine {
class Text;
}  // namespace Pellmar::Engine

namespace CorvaneFramework::Tessiv {
class TessivTmpUiText;
}  // namespace CorvaneFramework::Tessiv

namespace Pellmar::FTUE {
class FTUEView;
}  // namespace Pellmar::FTUE

namespace Pellmar::Gameplay {

/// The tutorial that teaches a power-up.
FTUEType TutorialOf(PowerUpType type);

/// The button of one power-up or booster: it shows what the player has, and starts a use. It is busy from then until
/// the effect calls `Reactivate`.
class PowerUp : public Component {
  PELLMAR_CLASS(PowerUp, Component)

 public:
  /// `Ad` is the look of an empty inventory.
  PELLMAR_NESTED_ENUM(OverlayType, Disabled, Enabled, Ad, Locked, Infinite)

  virtual PowerUpType Type() const = 0;
  /// Used during a level, not chosen before it.
  virtual bool GameplayPowerUp() const { return true; }
  virtual bool CanUse() const { return !Busy && !Locked(); }
  int NumberOfUses() const;
  bool Locked() const;
  bool Infinite() const;
  /// An inventory above zero, or an unlimited window.
  bool InStock() const { return NumberOfUses() > 0 || Infinite(); }
  static bool CanGetExtra() { return true; }

  /// False only when the button cannot be used; with nothing in stock it does nothing and gives true.
  virtual bool TryUsePowerUp();
  /// The effect alone.
  virtual void UsePowerUp() = 0;
  virtual void Reactivate();

  virtual void UpdateOverlay();
  void SetOverlay(OverlayType overlay_type);
  OverlayType CurrentState() const { return current_state_; }
  /// Shows the saved inventory; `uses` is only logged.
  void SetNumberOfUses(int uses);

  using Component::SetActive;
  /// Through the animator, if there is one. The node stays active, so that a running effect can still end the use.
  void SetActive(bool state, bool instant);

  /// Lets the tutorial's unlock moment sound.
  void InitFTUE(const Ref<FTUE::FTUEView>& view);
  void Unlocked();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Log(std::string_view message) const;

  bool Busy = false;
  /// The lesson that teaches this power-up, once it has shown.
  Ref<FTUE::FTUEView> ftue_view_;

 private:
  void OnUsesSet(PowerUpType type, int uses);
  void OnLevelBeginLoad();
  void GameplayStart();
  void LevelCompleted();
  OverlayType ChooseOverlay() const;
  void ShowUnlockLevel() const;

  Ref<Engine::Text> Text;
  /// These three are optional.
  Ref<Engine::Text> TextDisabled;
  Ref<Engine::Text> UnlockText;
  Ref<TessivTmpUiText> TextTimer;
  /// In the order of `OverlayType`.
  std::vector<Ref<Node>> Overlays;

  bool InfiniteCache = false;
  int UseCount = 0;
  OverlayType current_state_ = OverlayType::Disabled;
  RoutineHandle hide_after_win_;

  PELLMAR_FIELDS(Text, TextDisabled, UnlockText, TextTimer, Overlays)
};

}  // namespace Pellmar::Gameplay
