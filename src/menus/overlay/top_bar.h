#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "localization/tessiv_text.h"
#include "types/level_key.h"
#include "ui/widgets/sliding_bar.h"

namespace Pellmar {

class CharacterView;
namespace Player {
class PlayerDataView;
}  // namespace Player

PELLMAR_ENUM(TopBarTransition, MainMenu, EndLevelMainMenu, TopBarEndLevelPigHide, PauseHearts, MainMenuGameplay,
             GameplayEndLevel, EndLevelGameplay, EndLevelHearts, EndLevelHeartsGameplay, EndLevelHeartsMainMenu)

/// The bar at the top of the menus or of a level. Its node carries a canvas, whose sorting order lies above the
/// popups', a canvas group, and an animator with a state for every transition; a level's bar has the integer
/// "Difficulty" too, which shows the level's word under its number. It takes input while it is shown.
class TopBar : public CorvaneGames::UI::SlidingBar<> {
  PELLMAR_CLASS(TopBar, CorvaneGames::UI::SlidingBar<>)

 public:
  static constexpr const char* MAIN_MENU = "Top_Bar_MainMenu";
  static constexpr const char* END_LEVEL_MAIN_MENU = "Top_Bar_EndLevel_MainMenu";
  static constexpr const char* END_LEVEL_PIGHIDE_MAIN_MENU = "Top_Bar_PigHide_MainMenu";
  static constexpr const char* TOP_BAR_ENDLEVEL_PIGHIDE = "Top_Bar_EndLevel_PigHide";
  static constexpr const char* PAUSE_HEARTS = "Top_Bar_Pause_Hearts";
  static constexpr const char* MAIN_MENU_GAMEPLAY = "Top_Bar_MainMenu_Gameplay";
  static constexpr const char* GAMEPLAY_END_LEVEL = "Top_Bar_Gameplay_EndLevel";
  static constexpr const char* END_LEVEL_GAMEPLAY = "Top_Bar_EndLevel_Gameplay";
  static constexpr const char* END_LEVEL_HEARTS = "Top_Bar_EndLevel_Hearts";
  static constexpr const char* END_LEVEL_HEARTS_GAMEPLAY = "Top_Bar_Hearts_Gameplay";
  static constexpr const char* END_LEVEL_HEARTS_MAINMENU = "Top_Bar_Hearts_MainMenu";

  void Shown() override;
  void Hidden() override;

  void SetState(TopBarTransition transition, bool instant);
  TopBarTransition CurrentState() const { return current_state_; }
  TopBarTransition PreviousState() const { return previous_state_; }
  void PigHidden() { SetState(TopBarTransition::TopBarEndLevelPigHide, false); }

  /// Puts the bar over or under the popups.
  void BringUp(bool up);
  void BarToPreviousUpState() { Get<Canvas>()->OverrideSorting = PreviousBarUpState; }
  void EnableInput() { Get<CanvasGroup>()->TakesInput = true; }
  void DisableInput() { Get<CanvasGroup>()->TakesInput = false; }

  void SetLevel(const LevelKey& level);
  void SetCharacter(const std::string& pack_id);
  void RefreshPlayerDataView();

 private:
  void OnEnable() override;
  void Showing() override;
  void RebuildLayout() const;

  // A bar may lack any of these.
  Ref<TessivAlphaNumericText> LevelSection;
  Ref<TessivAlphaNumericText> InfiniteLevelSection;
  Ref<Node> InfiniteBG;
  Ref<Pellmar::CharacterView> CharacterView;
  /// Shown in the levels that hold books.
  Ref<Node> BooksCounter;
  Ref<Player::PlayerDataView> PlayerDataView;
  Ref<Node> HorizontalLayoutGroup;

  bool PreviousBarUpState = false;
  TopBarTransition current_state_ = TopBarTransition::MainMenu;
  TopBarTransition previous_state_ = TopBarTransition::MainMenu;

  PELLMAR_FIELDS(LevelSection, InfiniteLevelSection, InfiniteBG, CharacterView, BooksCounter, PlayerDataView,
                 HorizontalLayoutGroup)
  PELLMAR_OPERATIONS(BringUp, BarToPreviousUpState, EnableInput, DisableInput, SetCharacter)
};

}  // namespace Pellmar
