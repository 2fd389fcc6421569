/*
 * Turns short text recipes into clips and checks their notes, their timing and the mix they
 * produce. Notation tests read the score directly, playback tests only advance the clock, and
 * level tests open a loopback and measure rendered samples. All recipes use the sine instrument
 * that the fixture writes, since a pure tone makes pitch and loudness easy to predict.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/synthesiser.h"
#include "support/engine_test.h"

namespace Pellmar::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  AudioTest() { WriteAsset("Test/Instruments/sine.instrument.yaml", "{partials: [[1]], release: .02}"); }

  static std::shared_ptr<AudioClip> Clip(const std::string& recipe) {
    return AudioClip::FromRecipe(Data::ParseYaml(recipe, "recipe"), "Test/");
  }
  static std::vector<float> Pitches(const std::string& recipe) {
    const auto clip = Clip(recipe);
    std::vector<float> pitches;
    for (const Note& note : clip->GetScore().Notes) pitches.push_back(note.Pitch);
    return pitches;
  }
  static std::vector<float> Hear(float seconds) {
    RunFrames();
    return Mixer::Render(seconds);
  }
  // Samples of the channels alternate, so the stride stays on the first channel. Each upward
  // crossing is one cycle, and over one second the count is the frequency in hertz.
  static int RisingZeros(const std::vector<float>& mix) {
    int count = 0;
    for (size_t i = AudioChannels; i < mix.size(); i += AudioChannels)
      count += mix[i - AudioChannels] < 0 && mix[i] >= 0;
    return count;
  }

  Ref<AudioSource> source_ = Node::Create("Source")->Add<AudioSource>();
};

TEST_F(AudioTest, NotationGivesPitchesAndTimes) {
  // C4 is 60 and becomes 62, Bb3 becomes 60 and F#4 68. The dot is a rest, and x gives 60 without
  // being transposed.
  EXPECT_THAT(Pitches("{transpose: 2, sine: C4 . Bb3+F#4 x}"), ElementsAre(62, 60, 68, 60));
  // Chord tones are counted upwards from G3 = 55. For C they are 55, 60 and 64 with the root at
  // 60; for Am they are 57, 60 and 64 with the root at 57.
  EXPECT_THAT(Pitches("{loop: true, chords: C Am, sine: {notes: r 1+2+3, step: 2, from: G3}}"),
              ElementsAre(60, 55, 60, 64, 57, 57, 60, 64));

  const auto clip = Clip("{tempo: 120, step: 1, sine: . C4>C5~ - -}");
  const Note& note = clip->GetScore().Notes.at(0);
  // At tempo 120 a step lasts 0.5 s: one rest, then a note held for three steps that slides to C5
  // = 72. The clip ends at 2 s plus the 0.02 s release.
  EXPECT_EQ(std::tuple(note.Start, note.Length, note.EndPitch, note.Gain), std::tuple(0.5F, 1.5F, 72.0F, 0.5F));
  EXPECT_FLOAT_EQ(clip->Length(), 2.02F);
}

TEST_F(AudioTest, BrokenRecipeSaysWhereAndWhat) {
  const std::pair<std::string, std::string> cases[] = {{"sine: C4 H4", "'H4' is not a note"},
                                                       {"tuba: C4", "no instrument tuba"},
                                                       {"sine: r", "no chords"},
                                                       {"like: Broken", "in a circle"}};
  for (const auto& [line, message] : cases) {
    // The level takes the first line, so the fault must point to the second. In the last case the
    // recipe refers to itself.
    WriteAsset("Test/Broken.sound.yaml", "level: -20\n" + line);
    EXPECT_FALSE(Assets::Load<AudioClip>("Test/Broken"));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(LastFault(), AllOf(HasSubstr("Broken.sound.yaml:2"), HasSubstr(message)));
  }
}

TEST_F(AudioTest, PlayingFollowsTheClockWithNoOutput) {
  source_->Clip = Clip("{step: 1, sine: A4}");
  source_->Play();
  RunSeconds(0.5);
  source_->Pause();
  RunSeconds(2);
  EXPECT_FALSE(source_->IsPlaying());
  source_->UnPause();
  // The two paused seconds do not count: 0.5 + 0.4 is still inside the clip, and 0.2 more is past
  // its end.
  RunSeconds(0.4);
  EXPECT_TRUE(source_->IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source_->IsPlaying());

  source_->Loop = true;
  source_->Play();
  source_->FadeTo(0, 2, [this] { source_->Stop(); });
  RunSeconds(1.9);
  EXPECT_TRUE(source_->IsPlaying());
  RunSeconds(0.2);
  EXPECT_THAT(Mixer::Voices(), ::testing::IsEmpty());
}

TEST_F(AudioTest, MixHasTheLevelAndPitchAskedFor) {
  Mixer::OpenLoopback();
  Mixer::SetVolume(AudioBus::Effects, -6);
  Mixer::SetPitch(1.5F);
  source_->PlayOneShot(Clip("{level: -20, step: 3, sine: A4}"));
  const std::vector<float> mix = Hear(1);
  // Decibels add up: -20 from the recipe and -6 from the bus. The pitch factor gives 440 * 1.5 =
  // 660 Hz.
  EXPECT_NEAR(Loudness(mix), DecibelsToGain(-26), 0.003);
  EXPECT_NEAR(RisingZeros(mix), 660, 4);

  Mixer::FadeVolume(AudioBus::Effects, Mixer::Silence, 0.2F);
  RunSeconds(0.2);
  // The first stretch may hold the tail of the fade and is thrown away; the next one is measured.
  Hear(0.1F);
  EXPECT_LT(Peak(Hear(0.1F)), 1e-5);
}

TEST_F(AudioTest, APileOfSoundsDoesNotClipAndStopsWithItsSource) {
  Mixer::OpenLoopback();
  // Twelve such tones in step would add up to several times full scale, so the mixer has to hold
  // the sum near 1.
  for (int i = 0; i < 12; ++i) source_->PlayOneShot(Clip("{level: -6, step: 1, sine: A4}"));
  const float peak = Peak(Hear(0.3F));
  EXPECT_GT(peak, 0.5);
  EXPECT_LE(peak, 1.001);

  source_->GetNode().DestroyNow();
  Hear(0.1F);
  EXPECT_LT(Peak(Hear(0.1F)), 1e-5);
}

}  // namespace
}  // namespace Pellmar::Testing
