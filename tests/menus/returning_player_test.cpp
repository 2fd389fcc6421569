/*
 * Enters the menu a second time, or far into the game, and checks what a returning player finds:
 * the right page, music, volume, purchases and unlimited time. Restart enters the menu with no
 * further levels won, so what is seen afterwards was kept from before. OpenLevelBegin clears other
 * popups out of the way first.
 */
#include "audio/audio_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/audio/mixer.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

using Gameplay::PowerUpsController;

class ReturningPlayerTest : public MenuTest {
 protected:
  static constexpr int BoostersUnlocked = 12;

  static void Restart() { EnterMenu(0); }
  static bool IsHeard(const std::string& music) {
    // Resolves the name to a sound and asks whether that one plays as music; other music playing
    // does not count.
    const AudioManager& audio = *AudioManager::Instance();
    return audio.IsPlaying(SoundType::Music, audio.GetSound(music, SoundType::Music));
  }
  /// Past whatever else the menu has to say at that level.
  static void OpenLevelBegin() {
    // The flow is stopped before the popups are hidden; the other way round it could open another
    // one in between.
    MenuFlowController::StopCoroutines();
    for (const Ref<PopUp>& popup : Scenes::FindAll<PopUp>()) popup->SetActive(false);
    UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
    RunSeconds(1);
  }
};

TEST_F(ReturningPlayerTest, TheEndlessPackOpensOnTheBoxTowerWithItsRound) {
  // Six levels past the pack are won, so the one to play next is the seventh: Round 7.
  EnterMenu(Packs().TotalLevels() + 6);
  EXPECT_EQ(CurrentTab(), TabType::BoxTower);
  OpenLevelBegin();
  EXPECT_TRUE(Shows("Round 7"));
}

TEST_F(ReturningPlayerTest, TheMenuMusicOutlastsAPageSwitchAndGivesWayToTheLevels) {
  EnterMenu();
  Click("Buttons/BoxTower", 0.1);
  EXPECT_TRUE(IsHeard("music_menu"));
  OpenLevelBegin();
  Click("Buttons/Play", 2.5);
  EXPECT_FALSE(IsHeard("music_menu"));
  EXPECT_TRUE(IsHeard("music_gameplay_audrey"));
}

TEST_F(ReturningPlayerTest, MusicSwitchedOffFadesAndIsSilentAfterARestart) {
  EnterMenu();
  const float on = Mixer::Volume(AudioBus::Music);
  Click("Settings");
  // Samples the volume 0.05 seconds after the tap, in the middle of the fade, so it must lie
  // strictly between the volumes before and after.
  Click("Music/Toggle", 0.05);
  const float fading = Mixer::Volume(AudioBus::Music);
  RunSeconds(0.2);
  const float off = Mixer::Volume(AudioBus::Music);
  EXPECT_LT(fading, on);
  EXPECT_LT(off, fading);
  Restart();
  EXPECT_EQ(Mixer::Volume(AudioBus::Music), off);
}

TEST_F(ReturningPlayerTest, APurchaseJustBeforeQuittingAndAnUnlimitedWindowAreKept) {
  EnterMenu(BoostersUnlocked);
  const int magnets = PowerUpsController::Instance()->NumberOfUses(PowerUpType::Magnet);
  PowerUpsController::Instance()->SetPowerUpInfinite(PowerUpType::ExtraTime, 10);
  // The two windows add up: 10 and 30 minutes make 40, and soon after the text reads 39 minutes
  // and some seconds.
  PowerUpsController::Instance()->SetPowerUpInfinite(PowerUpType::ExtraTime, 30);
  Economy::EconomySystemController::Instance()->Purchase(Purchase::PowerUp_Magnet);
  Restart();
  EXPECT_GT(PowerUpsController::Instance()->NumberOfUses(PowerUpType::Magnet), magnets);
  OpenLevelBegin();
  const auto texts = Scenes::FindAll<Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->PlainText().starts_with("39m "); }));
}

TEST_F(ReturningPlayerTest, ARemoteOverrideChangesOneValueOnly) {
  // Written before the menu is entered, so the override is there when the configs are first
  // needed.
  DataFolder().Write("remote-config.json", R"({"LivesSystemConfigs": {"MaxLives": 7}})");
  EnterMenu();
  const auto& lives = *Gameplay::LivesSystemController::Instance();
  EXPECT_EQ(lives.MaxLives(), 7);
  // The starting lives keep their own value. With 5 of 7 there is room for more, so the lives row
  // can be tapped.
  EXPECT_EQ(lives.Lives(), 5);
  EXPECT_TRUE(CanTap("Row/Lives"));
}

}  // namespace
}  // namespace Pellmar::Testing
