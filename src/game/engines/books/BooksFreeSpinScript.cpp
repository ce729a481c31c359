/*
 * Loads the picture by symbol id, so 7 gives `Books/symbol-7`, the same sprites that the drawing
 * window leafs through.
 */
#include "game/engines/books/BooksFreeSpinScript.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BooksFreeSpinScript);

void BooksFreeSpinScript::SetType(int type)
{
    GetNode().Require<Image>("Symbol").SetSprite(Sprite::Load("Books/symbol-" + std::to_string(type)));
}
} // namespace glimmerpot
