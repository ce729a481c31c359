// The picture repeated and scrolled without end, optionally behind an alpha mask that stands still.
uniform float _OffsetX;
uniform float _OffsetY;
uniform float _ScaleX;
uniform float _ScaleY;
uniform float _Brightness;

void main()
{
    vec4 color = Picture(fract(Place() * vec2(_ScaleX, _ScaleY) + vec2(_OffsetX, _OffsetY)));
    color.rgb *= _Brightness;
#ifdef ALPHA_MASK
    color *= SecondPicture(Place()).a;
#endif
    result = color * tint;
}
