// Keeps the pixels of at least half alpha, to mark them in the stencil.
#include "FlatVertex.glsl"

#ifdef FRAGMENT
out vec4 oColor;

void main() {
  if (texture(uTexture, vUv).a * vTint.a < 0.5) discard;
  oColor = vec4(0.0);
}
#endif
