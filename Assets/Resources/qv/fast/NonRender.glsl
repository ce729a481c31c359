// Draws nothing.
void main()
{
    discard;
}
