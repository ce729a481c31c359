#pragma once

#include "platform/scene/Graphic.hpp"

#include <memory>

namespace glimmerpot
{

class Material;
class Sprite;
struct Paint;

/// A graphic that can be drawn additively, or with a material in place of the default shader.
class MaterialGraphic : public Graphic
{
public:
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    /// Null brings back the default.
    void SetMaterial(const std::shared_ptr<Material>& material) { m_material = material; }
    void SetAdditive(bool additive) { m_additive = additive; }

protected:
    /// Reads "blend".
    void Configure(const Attributes& attributes) override;
    /// The sprite with this graphic's colour, material and blend.
    Paint PaintWith(const Sprite& sprite) const;

private:
    std::shared_ptr<Material> m_material;
    bool m_additive = false;
};

} // namespace glimmerpot
