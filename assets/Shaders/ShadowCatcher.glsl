// Shadows alone, over whatever was drawn before. The vertices' uv is their place in the shadow map.
#include "FlatVertex.glsl"
#include "ShadowLookup.glsl"

#ifdef FRAGMENT
out vec4 oColor;

void main() { oColor = FloorShadowAt(vUv) * vTint.a; }
#endif
