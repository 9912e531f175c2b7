// The accessory's red, green and blue say where each of three colours is painted on the face.
uniform sampler2D _Accessory;
uniform vec4 _Acc_Color_1, _Acc_Color_2, _Acc_Color_3;

vec4 Paint(vec4 color, vec2 uv) {
  vec4 mask = texture(_Accessory, uv);
  vec3 skin = mix(color.rgb, _Acc_Color_1.rgb, mask.r * _Acc_Color_1.a);
  skin = mix(skin, _Acc_Color_2.rgb, mask.g * _Acc_Color_2.a);
  return vec4(mix(skin, _Acc_Color_3.rgb, mask.b * _Acc_Color_3.a), 1.0);
}
