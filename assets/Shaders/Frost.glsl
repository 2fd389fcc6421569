// Ice that grows in from the screen's edges. _Fill is 10 when it is fully grown and 1000 when it is gone.
#include "FullScreen.glsl"

#ifdef FRAGMENT
uniform vec2 uScreenSize;
uniform vec4 uTint;
uniform float _Fill;
out vec4 oColor;

float Zigzag(float x) { return abs(fract(x) - 0.5) * 2.0; }

void main() {
  vec2 pixel = vScreen * uScreenSize;
  vec2 fromEdges = min(pixel, uScreenSize - pixel) + 1.0;
  // A smooth minimum, which makes the ice thickest in the corners.
  float inward = inversesqrt(dot(1.0 / fromEdges, 1.0 / fromEdges));
  float along = fromEdges.x < fromEdges.y ? pixel.y : pixel.x;
  float reach = 135.0 * max(1.111 * sqrt(10.0 / max(_Fill, 1.0)) - 0.111, 0.0001);

  float slow = Zigzag(along / 337.0);
  float longShards = (0.25 + 0.55 * Zigzag(along / 83.0 + slow * 0.6) * (0.45 + 0.55 * slow)) * reach - inward;
  float shortShards = (0.14 + 0.30 * Zigzag(along / 47.0 + slow) * (1.0 - 0.5 * slow)) * reach - inward;
  float facet = step(0.5, fract(along / 83.0 + slow * 0.6));
  float haze = max(1.0 - inward / (reach * 1.5), 0.0);

  vec4 ice = vec4(0.55, 0.86, 1.0, 0.85) * (haze * haze * 0.8);
  ice = mix(ice, vec4(0.72, 0.91, 1.0, 1.0), clamp(longShards * 0.3, 0.0, 1.0) * (0.38 + 0.2 * facet));
  ice = mix(ice, vec4(0.95, 0.99, 1.0, 1.0), clamp(shortShards * 0.3, 0.0, 1.0) * 0.62);
  oColor = ice * vec4(uTint.rgb, 1.0) * uTint.a;
}
#endif
