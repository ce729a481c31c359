// The picture tinted by its renderer's colour and blended as MySrcMode and MyDstMode say.
#include "Shaders/Sprite"
