uniform float _Fill;

vec4 Paint(vec4 color, vec2 uv) {
  float turn = fract(atan(uv.x - 0.5, uv.y - 0.5) / 6.2831853);
  return vec4(color.rgb, turn < _Fill ? color.a : 0.0);
}
