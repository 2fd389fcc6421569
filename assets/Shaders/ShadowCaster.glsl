// Writes coverage and one height for the whole caster, so that no item shades itself.
#ifdef VERTEX
layout(location = 0) in vec3 aPlace;
out float vHeight;

void main() {
  vHeight = aPlace.z;
  gl_Position = vec4(aPlace.xy * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in float vHeight;
out vec4 oColor;

void main() { oColor = vec4(1.0, vHeight, 0.0, 0.0); }
#endif
