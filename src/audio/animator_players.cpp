/*
 * Registers the classes through which animations play sounds, trigger haptics and switch nodes.
 */
#include "audio/animator_players.h"

namespace CorvaneGames::Sound {

PELLMAR_REGISTER(SFXAnimatorPlayer)
PELLMAR_REGISTER(HapticsAnimatorPlayer)
PELLMAR_REGISTER(AnimatorSetActive)

}  // namespace CorvaneGames::Sound
