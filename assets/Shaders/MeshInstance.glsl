// What every mesh shader's vertex stage is given. An instance's rows take its model into camera space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aSurface;  // colour and gloss
layout(location = 3) in vec4 aRowX;
layout(location = 4) in vec4 aRowY;
layout(location = 5) in vec4 aRowZ;
layout(location = 6) in vec4 aTint;  // colour and glow
uniform mat4 uProjection;

vec3 ViewPosition() {
  vec4 position = vec4(aPosition, 1.0);
  return vec3(dot(aRowX, position), dot(aRowY, position), dot(aRowZ, position));
}

// Dividing by the squared scale keeps normals square to a squashed surface.
vec3 ViewNormal() {
  vec3 normal = aNormal / (aRowX.xyz * aRowX.xyz + aRowY.xyz * aRowY.xyz + aRowZ.xyz * aRowZ.xyz);
  return normalize(vec3(dot(aRowX.xyz, normal), dot(aRowY.xyz, normal), dot(aRowZ.xyz, normal)));
}

vec3 TowardViewer(vec3 position) { return normalize(mix(vec3(0.0, 0.0, -1.0), -position, uProjection[2][3])); }
