// What every fragment shader starts from. Textures, tint and result are all premultiplied by alpha;
// an additive graphic has a tint without alpha, so a shader ends by multiplying with the tint.
// Keep the tint first, here and in the vertex stage: the fast path of Mesa 22 takes the first input for it.
in vec4 tint;
in vec2 uv;
out vec4 result;

uniform sampler2D _MainTex;
uniform sampler2D _MainTex2;
uniform vec4 _TexcoordAtlas;  // The picture's rectangle in _MainTex.
uniform vec4 _TexcoordAtlas2; // The second picture's rectangle in _MainTex2.

// The fragment's place in the picture: (0, 0) bottom left, (1, 1) top right.
vec2 Place()
{
    vec2 place = (uv - _TexcoordAtlas.xy) / _TexcoordAtlas.zw;
    return vec2(place.x, 1.0 - place.y);
}

// The level of detail follows the plain coordinates, so that it does not jump where a place wraps around.
vec4 Picture(vec2 place)
{
    vec2 coordinate = _TexcoordAtlas.xy + vec2(place.x, 1.0 - place.y) * _TexcoordAtlas.zw;
    return textureGrad(_MainTex, coordinate, dFdx(uv), dFdy(uv));
}

vec4 SecondPicture(vec2 place)
{
    return texture(_MainTex2, _TexcoordAtlas2.xy + vec2(place.x, 1.0 - place.y) * _TexcoordAtlas2.zw);
}

// The picture turned counter-clockwise about its centre, empty beyond its edges.
vec4 TurnedPicture(float angle)
{
    vec2 place = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * (Place() - 0.5);
    return Picture(clamp(place + 0.5, 0.0, 1.0)) * step(max(abs(place.x), abs(place.y)), 0.5);
}

vec3 Greyed(vec3 color, float amount)
{
    return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount);
}

vec4 Premultiplied(vec4 color)
{
    return vec4(color.rgb * color.a, color.a);
}

// Mask mode leaves empty pixels out; its advanced form, for use without blending, cuts at half cover.
void ApplyMask(float alpha)
{
#if defined(MASK_ADV)
    if (alpha < 0.5)
        discard;
#elif defined(MASK)
    if (alpha < 0.004)
        discard;
#endif
}
