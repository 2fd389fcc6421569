// The blurred shadow map holds how much of a texel is covered (r), and that times the height of the cover (g).
uniform sampler2D uShadowMap;
uniform mat4 uViewToShadow;
uniform float uShadowSharpness;
uniform float uShadowStrength;

vec3 ShadowPlace(vec3 viewPosition) { return (uViewToShadow * vec4(viewPosition, 1.0)).xyz; }

float ShadowAt(vec3 viewPosition) {
  vec3 place = ShadowPlace(viewPosition);
  vec2 cover = texture(uShadowMap, place.xy).rg;
  return clamp((cover.g - cover.r * place.z) * uShadowSharpness, 0.0, cover.r) * uShadowStrength;
}

// The premultiplied shade on a floor that lies under every caster.
vec4 FloorShadowAt(vec2 place) {
  return vec4(0.16, 0.06, 0.14, 1.0) * (texture(uShadowMap, place).r * uShadowStrength * 0.46);
}
