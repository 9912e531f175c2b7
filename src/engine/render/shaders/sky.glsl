VARYING vec3 vDirection;

#ifdef VERTEX
uniform mat4 uClipToWorld;

// One triangle over the whole picture, at the far plane.
void main() {
  vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
  vec4 point = uClipToWorld * vec4(corner, 0.9, 1.0);
  vDirection = point.xyz / point.w - uEye.xyz;
  gl_Position = vec4(corner, 1.0, 1.0);
}

#else
uniform vec4 uSkyTop;
uniform vec4 uSunDisc;
out vec4 outColor;

void main() {
  vec3 direction = normalize(vDirection);
  float low = 1.0 - clamp(direction.y * 1.4, 0.0, 1.0);
  vec3 sky = mix(uSkyTop.rgb, uFogColor.rgb, low * low * low);
  float toSun = dot(direction, uToSun.xyz);
  float glow = max(toSun * 12.0 - 11.0, 0.0);
  float sun = min(glow * glow * glow * 0.45 + max(toSun - 0.9988, 0.0) * 4000.0, 1.0);
  outColor = vec4(mix(sky, uSunDisc.rgb, sun * uSunDisc.a), 1.0);
}
#endif
