// The steps of the menu's popup chain that belong to no live feature.

#include "audio/audio_manager.h"
#include "characters/character_pop_ups.h"
#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_chain.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "tutorial/ftue_configs.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

using Gameplay::LevelPacksModel;

bool IsStoryStartDue() {
  const auto [pack_id, level_id] = LevelPacksModel::Instance()->CurrentLevel();
  if (pack_id == LevelPacksModel::INFINITE_ID || PlayerSave::Instance()->GetStoryStartSeen(pack_id)) return false;
  FTUE::StoryFTUEConfig story;
  // Only an entry that is found and switched off blocks the popup; a pack without one goes on to
  // the character check.
  if (Config<FTUE::FTUEConfigs>().TryGetStoryFTUEConfig(pack_id, story) && !story.StoryBeginPopUpEnabled) return false;
  const CharacterConfigs& characters = Config<CharacterConfigs>();
  // The data is tested before it is dereferenced. Levels past the intro count too: with IntroLevel
  // 3, a player first seen here at level 5 still gets the story.
  return characters.HasCharacterData(pack_id) && level_id >= characters.GetCharacterData(pack_id)->IntroLevel;
}

bool ShowStoryStart() {
  const std::string pack_id = LevelPacksModel::Instance()->CurrentPack();
  // Marked before the popup opens, so the step is no longer due even if none appears; the false
  // result then passes the turn to the next step.
  PlayerSave::Instance()->SetStoryStartSeen(pack_id, true);
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::Character_Start).As<CharacterStartPopUp>();
  // Dereferenced without a test because the chain calls this only after IsStoryStartDue has found
  // character data for the pack.
  if (popup) popup->SetCharacterData(*Config<CharacterConfigs>().GetCharacterData(pack_id));
  return static_cast<bool>(popup);
}

bool IsStreakCrownDue() {
  auto& crown = *Progression::StreakCrownController::Instance();
  return crown.Unlocked() && crown.HasStreak() && !PlayerSave::Instance()->StreakFTUE();
}

bool ShowStreakCrown() {
  PlayerSave::Instance()->SetStreakFTUE(true);
  if (!PopUpsManager::ShowPopUp(PopUpType::StreakCrown)) return false;
  AudioManager::PlaySFX(AudioConsts::UI_POP_UP_STREAK);
  return true;
}

// Constructing these objects is what puts the steps in the chain; their place comes from the step,
// not from the order here.
const MenuChainEntry StoryStart(MenuChainStep::StoryStart, IsStoryStartDue, ShowStoryStart);
const MenuChainEntry StreakCrown(MenuChainStep::StreakCrownIntroduction, IsStreakCrownDue, ShowStreakCrown);

}  // namespace
}  // namespace Pellmar
