// The vertex stage of every shader. Positions are world units: pixels from the centre, y up.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 color;

uniform vec2 _WorldToClip;

out vec4 tint;
out vec2 uv;

void main()
{
    gl_Position = vec4(position * _WorldToClip, 0.0, 1.0);
    uv = textureCoordinate;
    tint = color;
}
