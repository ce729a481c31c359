// The tinted picture in mask mode.
void main()
{
    vec4 color = texture(_MainTex, uv);
    if (color.a < 0.004)
        discard;
    ApplyMask(color.a);
    result = color * tint;
}
