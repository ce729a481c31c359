// The picture ablaze: flames rise from its shape and lick over it. _MainTex2 is a noise that tiles.
uniform float _Time;
uniform float _Strength; // 0 to 1, as the fire catches.

float Noise(vec2 place)
{
    return SecondPicture(fract(place)).a;
}

float Fuel(vec2 place)
{
    return Picture(clamp(place, 0.0, 1.0)).a * smoothstep(0.0, 0.04, place.y);
}

void main()
{
    vec2 place = Place();
    float broad = Noise(place * vec2(0.9, 0.45) - vec2(0.0, _Time * 0.55));
    float fine = Noise(place * vec2(1.9, 0.9) - vec2(0.37, _Time * 1.25));
    float noise = mix(broad, fine, 0.4);

    vec2 source = place + vec2((fine - 0.5) * 0.12, 0.0);
    float fuel = 0.4 * Fuel(source) + 0.35 * Fuel(source - vec2(0.0, 0.2 * noise)) + 0.25 * Fuel(source - vec2(0.0, 0.4 * noise));
    vec2 margin = min(place, 1.0 - place);
    float heat = fuel * smoothstep(0.0, 0.08, min(margin.x, margin.y)) * _Strength * (0.2 + 1.5 * noise * noise + 0.35 * (1.0 - place.y));

    vec4 picture = texture(_MainTex, uv);
    heat *= 1.0 + 0.9 * (1.0 - picture.a);
    vec3 flame = vec3(smoothstep(0.1, 0.4, heat), 0.85 * smoothstep(0.3, 0.95, heat), 0.6 * smoothstep(0.8, 1.3, heat));
    float cover = smoothstep(0.15, 0.5, heat) * mix(0.9, 0.55 * smoothstep(0.4, 0.9, heat), picture.a);
    result = vec4(picture.rgb * (1.0 - 0.6 * cover) + flame * cover, mix(picture.a, 1.0, cover * 0.8)) * tint;
}
