// The colour effects of the dynamic shaders, each behind its keyword.
uniform float _Grey;
uniform float _Hue; // Radians about the grey axis.
uniform float _Brightness;
uniform float _BrightnessM;
uniform float _Contrast;
uniform vec4 _Color;

vec4 WithColorEffects(vec4 color)
{
#ifdef HUE
    const vec3 axis = vec3(0.57735);
    color.rgb = color.rgb * cos(_Hue) + cross(axis, color.rgb) * sin(_Hue) + axis * dot(axis, color.rgb) * (1.0 - cos(_Hue));
#endif
#ifdef GREY
    color.rgb = Greyed(color.rgb, _Grey);
#endif
#ifdef CONTRAST
    color.rgb = mix(vec3(0.5 * color.a), color.rgb, _Contrast);
#endif
#ifdef BRIGHTNESS_MULTUPLY
    color.rgb *= _BrightnessM;
#endif
#ifdef BRIGHTNESS
    color.rgb += _Brightness * color.a;
#endif
#ifdef COLORE
    color *= Premultiplied(_Color);
#endif
    // Clamped last, so that a dark tint keeps the detail of a brightened picture.
    return vec4(clamp(color.rgb, 0.0, color.a), color.a);
}
