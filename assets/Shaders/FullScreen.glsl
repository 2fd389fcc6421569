// The vertex stage of DrawFullScreen. vScreen runs from 0 to 1 across the viewport.
#ifdef VERTEX
out vec2 vScreen;

void main() {
  vScreen = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vScreen * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vScreen;
#endif
