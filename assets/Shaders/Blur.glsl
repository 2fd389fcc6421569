// One direction of a Gaussian blur; each sample falls between two texels and so reads both.
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D uTexture;
uniform vec2 uStep;
out vec4 oColor;

vec4 Pair(float texels) {
  return texture(uTexture, vScreen - uStep * texels) + texture(uTexture, vScreen + uStep * texels);
}

void main() { oColor = Pair(0.64) * 0.36 + Pair(2.32) * 0.14; }
#endif
