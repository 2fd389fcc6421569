// A mesh in one colour, grown on the screen by uWidth (in clip space).
#ifdef VERTEX
#include "MeshInstance.glsl"
uniform vec2 uWidth;

void main() {
  vec3 position = ViewPosition();
  vec3 normal = ViewNormal();
  vec3 toward = TowardViewer(position);
  vec2 outward = normal.xy - toward.xy * (normal.z / toward.z);
  gl_Position = uProjection * vec4(position, 1.0);
  gl_Position.xy += outward / max(length(outward), 0.3) * uWidth * gl_Position.w;
}
#endif

#ifdef FRAGMENT
uniform vec4 uTint;
out vec4 oColor;

void main() { oColor = uTint; }
#endif
