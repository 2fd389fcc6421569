// Unlit, textured and tinted, all with premultiplied alpha.
#include "FlatVertex.glsl"

#ifdef FRAGMENT
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv) * vTint; }
#endif
