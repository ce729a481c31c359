// Particles and lines, tinted by their vertex colours and blended as MySrcMode and MyDstMode say.
#include "Shaders/Sprite"
