// Puts back a resolved picture of meshes, with its depth, for what is drawn over it.
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D uColor;
uniform highp sampler2D uDepth;
out vec4 fragColor;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  fragColor = texelFetch(uColor, pixel, 0);
  gl_FragDepth = texelFetch(uDepth, pixel, 0).r;
}
#endif
