// Canvas graphics: a premultiplied texture times a premultiplied tint.
#ifdef VERTEX
layout(location = 0) in vec3 Position;
layout(location = 1) in vec2 Uv;
layout(location = 2) in vec4 Tint;
uniform mat4 WorldToClip;
out vec2 uv;
out vec4 tint;
#ifdef EFFECTS
layout(location = 3) in vec3 Effects;
out vec3 effects;
#endif

void main() {
  uv = Uv;
  tint = Tint;
#ifdef EFFECTS
  effects = Effects;
#endif
  gl_Position = WorldToClip * vec4(Position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D Source;
in vec2 uv;
in vec4 tint;
out vec4 color;
#ifdef EFFECTS
uniform sampler2D MaskSource;
in vec3 effects;
#endif

void main() {
  color = texture(Source, uv) * tint;
#ifdef EFFECTS
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), effects.z);
  color *= texture(MaskSource, effects.xy).a;
#endif
}
#endif
