// An unlit picture, laid over the mesh's x and z, that the shadows fall on.
#include "ShadowLookup.glsl"

#ifdef VERTEX
#include "MeshInstance.glsl"
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsSize;
uniform vec2 uTextureScale;
out vec4 vPlaces;  // in the picture and in the shadow map

void main() {
  vec3 position = ViewPosition();
  vPlaces = vec4(((aPosition.xz - uBoundsCenter.xz) / uBoundsSize.xz + 0.5) * uTextureScale, ShadowPlace(position).xy);
  gl_Position = uProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 uTextureRegion;
uniform vec4 uTint;
in vec4 vPlaces;
out vec4 oColor;

void main() {
  vec3 picture = texture(_MainTex, uTextureRegion.xy + fract(vPlaces.xy) * uTextureRegion.zw).rgb * uTint.rgb;
  vec4 shadow = FloorShadowAt(vPlaces.zw);
  oColor = vec4(picture * (1.0 - shadow.a + shadow.rgb), 1.0);
}
#endif
