/*
 * Plays sounds through the audio manager and checks the mixer's voices, clips and volumes, along
 * with the haptics and the generated key header. Each test gets a manager built from its template,
 * then runs frames to let fades move on. Expected clips are compared as pointers, so the checks
 * rely on `Assets::Load` returning the same object for the same path.
 */
#include "audio/audio_manager.h"

#include "audio/audio_consts_creator.h"
#include "audio/haptics_controller.h"
#include "audio/player.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioManagerTest : public EngineTest {
 protected:
  static std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    return Assets::Load<AudioClip>("Audio/" + name);
  }
  // Lists the clips in the mixer's order, on which the tests rely when they take voice 0 for the
  // older one.
  static std::vector<std::shared_ptr<const AudioClip>> Sounding() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& voice : Mixer::Voices()) clips.push_back(voice->Clip);
    return clips;
  }
  // Stops with a fade of one second and plays at once, without waiting for the fade, so old and
  // new music overlap.
  void SwitchMusic(const std::string& name) const {
    audio_->StopCurrent(SoundType::Music, true, 1);
    audio_->Play(name, SoundType::Music);
  }

  Ref<AudioManager> audio_ = Template<AudioManager>("Audio/AudioManager").Instantiate();
};

TEST_F(AudioManagerTest, SameMusicCarriesOnAndOtherMusicTakesOver) {
  SwitchMusic("music_menu");
  RunSeconds(2);
  SwitchMusic("music_menu");
  RunSeconds(2);
  ASSERT_THAT(Sounding(), ElementsAre(Clip("music_menu")));
  // Two runs of 2 seconds add up to 4, so the second switch kept the voice going instead of
  // starting the track again.
  EXPECT_NEAR(Mixer::Voices()[0]->Time, 4, 0.05);
  EXPECT_EQ(Mixer::Voices()[0]->Volume, 1);

  SwitchMusic("music_gameplay_audrey");
  RunSeconds(0.5);
  ASSERT_THAT(Sounding(), ElementsAre(Clip("music_menu"), Clip("music_gameplay_audrey")));
  // Halfway through the fade the old track is near 0.5, while the new one starts at full volume. A
  // track that is fading out no longer counts as playing, though it is still heard.
  EXPECT_LT(Mixer::Voices()[0]->Volume, 0.6);
  EXPECT_EQ(Mixer::Voices()[1]->Volume, 1);
  EXPECT_FALSE(audio_->IsPlaying(SoundType::Music, audio_->GetSound("music_menu", SoundType::Music)));
  // With the 0.5 before, this makes 1.1 seconds, enough for the first fade to end before the next
  // switch.
  RunSeconds(0.6);

  SwitchMusic("music_gameplay_james");
  RunSeconds(1.1);
  ASSERT_THAT(Sounding(), ElementsAre(Clip("music_gameplay_james")));
  EXPECT_EQ(Mixer::Voices()[0]->Volume, 1);
  // Three tracks have played through two sources, so a source is used again once its track has
  // faded out.
  EXPECT_EQ(audio_->GetPlayer(SoundType::Music)->AudioSources.size(), 2);
}

TEST_F(AudioManagerTest, StoppingTheLoopingCueLeavesOneShotsAlone) {
  const char* cue = AudioConsts::TIME_RUNNING_OUT_CUE;
  AudioManager::PlaySFX(cue);
  RunSeconds(3);
  // The cue is started twice, yet a single stop must silence it. The two sounds after it must go
  // on, the first with its own pitch.
  AudioManager::PlaySFX(cue);
  audio_->Play(AudioConsts::POP_UP, SoundType::SFX, false, 1, 1.01F);
  AudioManager::PlaySFX(AudioConsts::BASIC_BUTTON);
  EXPECT_TRUE(audio_->IsPlaying(SoundType::SFX, audio_->GetSound(cue, SoundType::SFX)));

  audio_->Stop(cue, SoundType::SFX);
  ASSERT_THAT(Sounding(), ElementsAre(Clip("pop_up"), Clip("basic_button")));
  EXPECT_EQ(Mixer::Voices()[0]->Pitch, 1.01F);
  EXPECT_EQ(audio_->GetPlayer(SoundType::SFX)->AudioSources.size(), 2);
}

TEST_F(AudioManagerTest, EachSettingFadesItsOwnChannel) {
  // Switched off before `Initialize`, which must apply the setting at once: no frame runs before
  // the volume is read.
  SettingsController::SetSoundEnabled(false);
  audio_->Initialize();
  EXPECT_FLOAT_EQ(Mixer::Volume(AudioBus::Effects), -80);

  SettingsController::Instance()->SetBoolSetting(Setting::Music, false);
  // A tenth of a second in, the music must be between its two ends, which shows a fade and not a
  // jump. After another 0.25 seconds both channels have arrived.
  RunSeconds(0.1);
  EXPECT_THAT(Mixer::Volume(AudioBus::Music), ::testing::AllOf(::testing::Gt(-75), ::testing::Lt(-5)));
  SettingsController::Instance()->SetBoolSetting(Setting::SFX, true);
  RunSeconds(0.25);
  EXPECT_FLOAT_EQ(Mixer::Volume(AudioBus::Music), -80);
  EXPECT_FLOAT_EQ(Mixer::Volume(AudioBus::Effects), 0);
}

TEST_F(AudioManagerTest, VariantsLoadedByPathKeepTheirOwnClips) {
  // Both entries share a name and have only a path. Index 3 lies past the two and must still give
  // the second, as both wrapping round (3 % 2 = 1) and stopping at the last would.
  const SoundData catalogue{
      .Sounds = {{.Name = "tone", .Path = "Audio/combo_1"}, {.Name = "tone", .Path = "Audio/combo_2"}}};
  EXPECT_EQ(catalogue.GetSound("tone", 0)->ResolveClip(), Clip("combo_1"));
  EXPECT_EQ(catalogue.GetSound("tone", 3)->ResolveClip(), Clip("combo_2"));

  // An unknown key records one fault and plays nothing, but does not throw.
  AudioManager::PlaySFX("no_such_key");
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(Sounding(), ::testing::IsEmpty());
}

TEST_F(AudioManagerTest, HapticsFollowTheTableAndTheSetting) {
  struct Recorder : HapticsService {
    void Play(HapticPreset preset) override { Played.push_back(preset); }
    std::vector<HapticPreset> Played;
  };
  // The service takes ownership of the recorder, and the test keeps just a reference to read from.
  const Recorder& motor = HapticsService::Use(std::make_unique<Recorder>());
  // Of two entries with the same name the later wins, hence Success and not Failure. ExplodingPig
  // has no entry and falls back to LightImpact, and the last call is dropped because haptics are
  // off by then.
  HapticsController::Config().HapticMap = {{.Name = HapticNames::GainLife, .Type = HapticPreset::Failure},
                                           {.Name = HapticNames::GainLife, .Type = HapticPreset::Success}};
  HapticsController::PlayVibration(HapticNames::GainLife);
  HapticsController::PlayVibration(HapticNames::ExplodingPig);
  SettingsController::SetHapticsEnabled(false);
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  EXPECT_THAT(motor.Played, ElementsAre(HapticPreset::Success, HapticPreset::LightImpact));
}

TEST_F(AudioManagerTest, KeyHeaderGainsOnlyNewKeys) {
  AudioConstsCreator::CreateKeysClass(DataFolder().Path(), "Game", "Keys", {"tap"});
  // "tap" is already in the header, so only "pop" is added, and the expected text would not match
  // if TAP came twice.
  AudioConstsCreator::AppendKeysToClass(DataFolder().Path(), "Keys", {"tap", "pop"});
  EXPECT_THAT(DataFolder().Read("Keys.h"), HasSubstr("{\n  static constexpr const char* TAP = \"tap\";\n"
                                                     "  static constexpr const char* POP = \"pop\";\n};"));
  // No header named Other was created, and that alone must throw, even with no keys to add.
  EXPECT_THROW(AudioConstsCreator::AppendKeysToClass(DataFolder().Path(), "Other", {}), std::runtime_error);
}

}  // namespace
}  // namespace Pellmar::Testing
