// The tinted picture, added to what is beneath.
#pragma blend add
#include "Shaders/Sprite"
