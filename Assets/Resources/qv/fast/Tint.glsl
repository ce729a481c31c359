// A screenshot backdrop, darkened by its image's colour.
#include "Shaders/Sprite"
