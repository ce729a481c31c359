// The default shader. Keep it to one lookup and one product: a software rasteriser has a fast path for just that.
#pragma plain

void main()
{
#if defined(UNTINTED)
    result = texture(_MainTex, uv);
#elif defined(REPEAT)
    result = Picture(fract(Place())) * tint;
#else
    result = texture(_MainTex, uv) * tint;
#endif
}
