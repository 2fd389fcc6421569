/*
 * Checks the shipped sounds themselves: that each key finds an entry, and that what is rendered is
 * loud enough, leaves headroom and has no silent stretch. Samples come from the mixer's loopback,
 * which is opened before the sound plays and read with `Render` after frames have run. The keys
 * are read from the source header, so these tests need the source tree beside the assets.
 */
#include <filesystem>
#include <fstream>

#include "audio/audio_manager.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

class SoundContentTest : public EngineTest {
 protected:
  /// The entry alone, once through, as the output would give it.
  std::vector<float> Hear(const CorvaneGames::Sound::Sound& sound, SoundType type) const {
    // Ends what an earlier call left sounding, since a caller's loop goes through a whole
    // catalogue with one manager.
    audio_->StopCurrent(type, false);
    Mixer::OpenLoopback();
    audio_->Play(&sound, type, false);
    RunFrames();
    // Reads slightly past the clip's length, so that its end is included.
    return Mixer::Render(sound.ResolveClip()->Length() + 0.05F);
  }

  Ref<AudioManager> audio_ = Template<AudioManager>("Audio/AudioManager").Instantiate();
};

/// The texts of the constants, read from their header, so that a new one cannot be forgotten here.
std::vector<std::string> DeclaredKeys() {
  // The asset root is made canonical first, so that ".." starts from the real folder even when the
  // root is a link.
  std::ifstream header(std::filesystem::canonical(Assets::DefaultRoot()) / "../src/audio/audio_consts.h");
  std::vector<std::string> keys;
  // The first read skips to an opening quote and the second takes the text up to the closing one,
  // so `TAP = "tap";` yields tap. Any other quoted text in that header, such as an include in
  // quotes, would count as a key too.
  for (std::string part; std::getline(header, part, '"') && std::getline(header, part, '"');) keys.push_back(part);
  return keys;
}

TEST_F(SoundContentTest, EveryKeyHasASound) {
  std::vector<std::string> keys = DeclaredKeys();
  // A header that cannot be opened gives an empty list and no error, and the test would pass with
  // little checked. This count prevents that.
  ASSERT_GT(keys.size(), 100);
  // These two are only stems of keys, with no sound of their own. The full keys are built from
  // them below, by pack and by card.
  std::erase(keys, AudioConsts::MUSIC_GAMEPLAY_);
  std::erase(keys, AudioConsts::GOAL_SETTING_ANIMATION);
  for (const char* pack : {"audrey", "james", "molly", "daniel", "tom", "infinite"}) {
    keys.push_back(AudioConsts::MUSIC_GAMEPLAY_ + std::string(pack));
  }
  for (int card = 1; card <= 8; ++card) keys.push_back(AudioConsts::GetGoalSettingAnimationSound(card));
  for (int draw = 0; draw < 30; ++draw) {
    const std::string explosion = AudioConsts::EXPLOSION_BOOSTER();
    // The explosion is added last in each round, so `keys.back()` is the previous draw: the same
    // one must not come twice in a row.
    EXPECT_NE(explosion, keys.back());
    keys.insert(keys.end(), {AudioConsts::TAP_OBJECT(), AudioConsts::COMBO(), AudioConsts::GOAL_HIT(),
                             AudioConsts::END_LEVEL_COUNTING_COINS(), explosion});
  }
  for (const std::string& key : keys) {
    EXPECT_NE(audio_->GetSound(key, key.starts_with("music_") ? SoundType::Music : SoundType::SFX), nullptr) << key;
  }
}

TEST_F(SoundContentTest, EveryEffectIsHeardAndNoneClips) {
  for (const auto& sound : Assets::Load<SoundData>("Audio/SFX")->Sounds) {
    const std::vector<float> mix = Hear(sound, SoundType::SFX);
    // -30 dB is a gain of about 0.03, the least loudness an effect may have. The peak limit leaves
    // room for other sounds at the same time.
    EXPECT_GT(Loudness(mix), DecibelsToGain(-30)) << sound.Clip.Path();
    EXPECT_LT(Peak(mix), 0.6) << sound.Clip.Path();
  }
}

TEST_F(SoundContentTest, MusicIsALongQuietLoopWithNoGap) {
  // The mix has one float per channel, so a second is the sample rate times the channels.
  constexpr size_t Second = size_t{SampleRate} * AudioChannels;
  for (const auto& sound : Assets::Load<SoundData>("Audio/Music")->Sounds) {
    SCOPED_TRACE(sound.Name);
    const std::vector<float> mix = Hear(sound, SoundType::Music);
    EXPECT_TRUE(sound.Loop && sound.Clip->GetScore().Loops);
    EXPECT_GE(mix.size(), 30 * Second);
    EXPECT_LT(Peak(mix), 0.3);
    // Each whole second is measured by itself, as a silent one would vanish in the average of the
    // track. A rest shorter than a second at the end is left out.
    for (size_t start = 0; start + Second <= mix.size(); start += Second) {
      EXPECT_GT(Loudness(std::span(mix).subspan(start, Second)), DecibelsToGain(-45)) << "second " << start / Second;
    }
  }
}

TEST_F(SoundContentTest, AMatchThatEndsAGoalIsHeardOverTheMusicAndStaysClearOfTheLimiter) {
  Mixer::OpenLoopback();
  audio_->Play("music_gameplay_audrey", SoundType::Music);
  RunFrames();
  // The music alone is rendered first, as the measure for the busy second that follows.
  const std::vector<float> music = Mixer::Render(1);
  // At worst the tap, the match, the goal's hit and its completion sound at once.
  for (const char* key : {"tap_object_1", "combo_3", "goal_hit_2", "goal_complete"}) AudioManager::PlaySFX(key);
  RunFrames();
  const std::vector<float> busy = Mixer::Render(1);
  // Twice the loudness is about 6 dB, so the effects must stand out clearly while the peak stays
  // below 0.95.
  EXPECT_GT(Loudness(busy), Loudness(music) * 2);
  EXPECT_LT(Peak(busy), 0.95);
}

}  // namespace
}  // namespace Pellmar::Testing
