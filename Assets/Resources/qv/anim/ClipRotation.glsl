// The picture turned inside its own rectangle and cut off below a level line, like a rising sun.
uniform float _Rotation; // Degrees.
uniform float _ClipY;    // The share of the rectangle that is hidden, from the bottom up.

void main()
{
    result = TurnedPicture(radians(_Rotation)) * step(_ClipY, Place().y) * tint;
}
