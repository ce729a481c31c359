// The picture seen through the alpha of a repeating mask that scrolls.
uniform float _OffestX;
uniform float _OffestY;

void main()
{
    result = texture(_MainTex, uv) * SecondPicture(fract(Place() + vec2(_OffestX, _OffestY))).a * tint;
}
