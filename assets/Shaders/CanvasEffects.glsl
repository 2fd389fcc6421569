// Canvas graphics that are greyed or cut by a sprite mask.
#define EFFECTS
#include "Canvas.glsl"
