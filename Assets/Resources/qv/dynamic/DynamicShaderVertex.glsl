// The colour effects, and those that depend on the place in the picture: clip, light sweep and mask.
#include "Shaders/ColorEffects"

uniform float _Clip;       // The share of the picture that shows, from the bottom up.
uniform float _Distortion; // Where the light is: it enters on the left near 1 and leaves on the right near -1.
uniform float _LightSize;  // Half the width of the light.
uniform float _LightBump;  // How far bright pixels bend it.
uniform float _Intensity;
uniform float _OnlyLight;  // 1 hides the picture and leaves the light.
uniform vec4 _ColorShiny;

vec4 WithLight(vec4 color, vec2 place)
{
    float relief = (Greyed(color.rgb, 1.0).r - 0.5) * _LightBump;
    float along = dot(place - 0.5, vec2(1.0, -0.4)) + relief + _Distortion * 0.7;
    float across = clamp(0.5 + 0.5 * along / max(_LightSize, 0.001), 0.0, 1.0);
    float light = SecondPicture(vec2(across, 0.5)).a * step(abs(across - 0.5), 0.499);
    light *= _Intensity * _ColorShiny.a * color.a;
    vec4 lit = vec4(min(color.rgb + _ColorShiny.rgb * light, color.a), color.a);
    return mix(lit, vec4(_ColorShiny.rgb, 1.0) * min(light, 1.0), _OnlyLight);
}

void main()
{
#ifdef ATLAS
    vec2 place = Place();
#else
    vec2 place = vec2(uv.x, 1.0 - uv.y);
#endif
#ifdef CLIP
    if (place.y > _Clip)
        discard;
#endif
    vec4 color = texture(_MainTex, uv);
    ApplyMask(color.a);
    color = WithColorEffects(color);
#ifdef SHINY
    color = WithLight(color, place);
#endif
    result = color * tint;
}
