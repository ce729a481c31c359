#pragma once

#include "platform/render/Material.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{

/// The image of a node, for effects that must also cope without one: then nothing here does anything.
class RendererWrapper
{
public:
    RendererWrapper() = default;
    explicit RendererWrapper(const Node& node);

    bool IsRendererSupport() const { return static_cast<bool>(m_Image); }

    Sprite GetSprite() const { return m_Image ? m_Image->GetSprite() : Sprite(); }
    bool IsSubtexture() const;
    Material::Vector GetTextureCoords() const;

    void SetActive(bool active) const;
    void SetColor(Color color) const;
    void SetSprite(const Sprite& sprite) const;
    void SetMaterial(const MaterialPtr& material) const;
    void SetMaterialDefault() const { SetMaterial(nullptr); }

private:
    Handle<Image> m_Image;
};

} // namespace glimmerpot
