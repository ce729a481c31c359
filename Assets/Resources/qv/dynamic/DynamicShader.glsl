// The effects that treat every pixel of the picture alike.
#include "Shaders/ColorEffects"

void main()
{
    result = WithColorEffects(texture(_MainTex, uv)) * tint;
}
