// The default mesh shader, and the only one whose meshes are drawn in batches.
#include "Lighting.glsl"

#ifdef VERTEX
out vec3 vColor;

void main() {
  Corner corner = PlaceCorner(aSurface.a);
  vColor = Light(corner, corner.Albedo);
}
#endif

#ifdef FRAGMENT
in vec3 vColor;
out vec4 oColor;

void main() { oColor = vec4(vColor + Shine(), 1.0); }
#endif
