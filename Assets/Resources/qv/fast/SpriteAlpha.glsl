// The tinted picture, laid over what is beneath.
#include "Shaders/Sprite"
