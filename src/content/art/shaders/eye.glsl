// uv is the place on the eye, in eye radii from its centre.
uniform vec4 _InnerColor, _OuterColor, _PupilColor, _ScleraColor, _InnerIrisColorOffset;
uniform float _IrisSize;   // A share of the eye.
uniform float _PupilSize;  // A share of the iris.
uniform float _OuterIrisColorSharpness, _InnerIrisColorShapness;

float Within(float radius, float edge, float softness) {
  return 1.0 - smoothstep(edge - softness, edge + softness, radius);
}

vec4 Paint(vec4 color, vec2 uv) {
  float radius = length(uv), pixel = fwidth(uv.x) * 0.6 + 0.01;
  float glow = Within(length(uv - _InnerIrisColorOffset.xy), _IrisSize * 0.7,
                      pixel + 0.4 * (1.0 - _InnerIrisColorShapness));
  vec3 iris = mix(_OuterColor.rgb, _InnerColor.rgb, glow);
  iris = mix(iris, _PupilColor.rgb, Within(radius, _IrisSize * _PupilSize, pixel));
  vec3 eye = mix(_ScleraColor.rgb, iris, Within(radius, _IrisSize, pixel + 0.2 * (1.0 - _OuterIrisColorSharpness)));
  return vec4(mix(eye, vec3(1.2), Within(length(uv - vec2(0.24, 0.3)), 0.15, pixel)), 1.0);
}
