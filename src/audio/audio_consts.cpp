/*
 * Builds the sound keys that carry a number, either drawn at random or given by the caller. Only
 * the explosion remembers its last draw, in a variable shared by all callers.
 */
#include "audio/audio_consts.h"

#include "core/namespaces.h"

namespace CorvaneGames::Sound::AudioConsts {
namespace {

// Starts at 0, which is no variant, so the first draw is always accepted.
int LastExplosionBoosterSFXIndex = 0;

// Variants are numbered from 1, hence the bounds 1 and count + 1.
int DrawVariant(int count) {
  return Random::Effects().Range(1, count + 1);
}

}  // namespace

std::string TAP_OBJECT() {
  return fmt::format("tap_object_{}", DrawVariant(3));
}

std::string COMBO() {
  return fmt::format("combo_{}", DrawVariant(3));
}

std::string GOAL_HIT() {
  return fmt::format("goal_hit_{}", DrawVariant(3));
}

std::string EXPLOSION_BOOSTER() {
  // Draws again while the number equals the last one: after a 2 only 1 or 3 gets through. This
  // needs at least two variants, as with one the loop would not end.
  int variant = DrawVariant(3);
  while (variant == LastExplosionBoosterSFXIndex) variant = DrawVariant(3);
  LastExplosionBoosterSFXIndex = variant;
  return fmt::format("gameplay_explosion_booster_{}", variant);
}

std::string END_LEVEL_COUNTING_COINS() {
  return fmt::format("end_level_counting_coins_{}", DrawVariant(2));
}

std::string GetGoalSettingAnimationSound(int index) {
  // Index 2 gives "goal_setting_animation_2"; the index is not checked against a range.
  return fmt::format(GOAL_SETTING_ANIMATION, index);
}

}  // namespace CorvaneGames::Sound::AudioConsts
