/*
 * Reads the blend mode and bundles a sprite with the graphic's own look into the `Paint` that the
 * subclasses hand to `Painter`.
 */
#include "platform/render/MaterialGraphic.hpp"

#include "platform/render/Painter.hpp"
#include "platform/scene/Attributes.hpp"

namespace glimmerpot
{

void MaterialGraphic::Configure(const Attributes& attributes)
{
    Graphic::Configure(attributes);
    attributes.Read("blend", m_additive, {{"normal", false}, {"add", true}});
}

Paint MaterialGraphic::PaintWith(const Sprite& sprite) const
{
    // The paint refers to `sprite` and borrows the material, so both must outlive it.
    return {sprite, m_material.get(), GetColor(), m_additive};
}

} // namespace glimmerpot
