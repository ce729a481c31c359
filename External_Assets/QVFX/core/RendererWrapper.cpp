/*
 * Forwards sprite, colour, material and visibility to an image that is looked up once, on
 * construction. An Image added to the node later is therefore not noticed until a new wrapper is
 * made.
 */
#include "External_Assets/QVFX/core/RendererWrapper.hpp"

#include "External_Assets/QVFX/core/TextureHelper.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{

RendererWrapper::RendererWrapper(const Node& node) : m_Image(node.GetComponent<Image>()) {}

bool RendererWrapper::IsSubtexture() const
{
    // Without an image the sprite is empty, so this is false and GetTextureCoords gives the whole
    // texture, (0, 0, 1, 1).
    return TextureHelper::IsSubTexture(GetSprite());
}

Material::Vector RendererWrapper::GetTextureCoords() const
{
    return TextureHelper::GetUVInAtlas(GetSprite());
}

void RendererWrapper::SetActive(bool active) const
{
    if (m_Image)
        m_Image->SetEnabled(active);
}

void RendererWrapper::SetColor(Color color) const
{
    if (m_Image)
        m_Image->SetColor(color);
}

void RendererWrapper::SetSprite(const Sprite& sprite) const
{
    if (m_Image)
        m_Image->SetSprite(sprite);
}

void RendererWrapper::SetMaterial(const MaterialPtr& material) const
{
    if (m_Image)
        m_Image->SetMaterial(material);
}

} // namespace glimmerpot
