// The default mesh shader, and the only one whose meshes are drawn in batches.
#include "Lighting.glsl"

#ifdef VERTEX
void main() { PrepareLighting(); }
#endif

#ifdef FRAGMENT
out vec4 oColor;

void main() { oColor = vec4(Light(vSurface.rgb, vSurface.a), 1.0); }
#endif
