/*
 * Reads the colour that all graphics share; without the attribute `m_color` keeps its value.
 */
#include "platform/scene/Graphic.hpp"

#include "platform/scene/Attributes.hpp"

namespace glimmerpot
{
void Graphic::Configure(const Attributes& attributes)
{
    attributes.Read("color", m_color);
}
} // namespace glimmerpot
