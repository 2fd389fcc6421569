// The vertex stage for FlatVertex triangles.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vTint;

void main() {
  vUv = aUv;
  vTint = aTint;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uTexture;
#endif
