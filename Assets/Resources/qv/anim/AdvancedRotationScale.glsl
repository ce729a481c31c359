// The picture turned inside its own rectangle.
uniform float _rZ; // Degrees.

void main()
{
    result = TurnedPicture(radians(_rZ)) * tint;
}
