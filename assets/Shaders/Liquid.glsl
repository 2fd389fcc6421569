// A glass vessel that holds a liquid of the mesh's own colour. _FillAmount.y is the height of the liquid's surface
// above the object, in world units; _WobbleX and _WobbleZ tilt that surface.
#include "Lighting.glsl"

#ifdef VERTEX
uniform mat4 uViewToWorld;
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsSize;
uniform vec4 _FillAmount;
uniform float _WobbleX;
uniform float _WobbleZ;
out vec3 vLiquid;
out vec3 vGlass;
out float vHeight;  // above the surface
out vec3 vInside;   // the mesh's bounds run from -1 to 1
out vec4 vSight;    // the change of both along the line of sight

const vec3 Glass = vec3(0.80, 0.93, 0.98);

void main() {
  Corner corner = PlaceCorner(1.0);
  vLiquid = Light(corner, corner.Albedo);
  vGlass = Light(corner, Glass);

  vec3 up = vec3(_WobbleX, 1.0, _WobbleZ) * mat3(uViewToWorld);
  vec3 sight = -TowardViewer(corner.Position);
  vec3 modelSight = inverse(transpose(mat3(aRowX.xyz, aRowY.xyz, aRowZ.xyz))) * sight;
  vHeight = dot(corner.Position - vec3(aRowX.w, aRowY.w, aRowZ.w), up) - _FillAmount.y;
  vInside = (aPosition - uBoundsCenter) * 2.0 / uBoundsSize;
  vSight = vec4(modelSight * 2.0 / uBoundsSize, dot(sight, up));
}
#endif

#ifdef FRAGMENT
in vec3 vLiquid;
in vec3 vGlass;
in float vHeight;
in vec3 vInside;
in vec4 vSight;
out vec4 oColor;

void main() {
  // Above the liquid, the line of sight may still meet its surface inside the vessel.
  vec3 hit = vInside + vSight.xyz * (vHeight / max(-vSight.w, 0.001));
  float surface = clamp((1.0 - dot(hit, hit)) * 16.0, 0.0, 1.0);
  vec3 above = mix(vGlass, vLiquid, surface * 0.7);
  oColor = vec4(mix(vLiquid, above, clamp(vHeight * 40.0, 0.0, 1.0)) + Shine(), 1.0);
}
#endif
