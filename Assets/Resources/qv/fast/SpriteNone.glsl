// The tinted picture, replacing what is beneath.
#pragma blend none
#include "Shaders/Sprite"
