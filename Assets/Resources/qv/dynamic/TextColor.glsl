// A text greyed and tinted as a whole. Its own colours arrive in the tint, so that is what turns grey.
uniform float _Grey;
uniform vec4 _Color;

void main()
{
    vec4 color = texture(_MainTex, uv);
    ApplyMask(color.a);
    color *= tint;
#ifdef GREY
    color.rgb = Greyed(color.rgb, _Grey);
#endif
    result = color * Premultiplied(_Color);
}
