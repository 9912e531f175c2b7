// A vertex's alpha names its dye: 0 is its own colour, and 1 to 5 are the tints.
uniform vec4 _Color_1, _Color_2, _Color_3, _Color_4, _Color_5;

vec4 Paint(vec4 color, vec2 uv) {
  int dye = int((1.0 - color.a) * 255.0 + 0.5);
  vec4 tint = dye == 1 ? _Color_1 : dye == 2 ? _Color_2 : dye == 3 ? _Color_3 : dye == 4 ? _Color_4
            : dye == 5 ? _Color_5 : vec4(1.0);
  return vec4(color.rgb * tint.rgb, 1.0);
}
