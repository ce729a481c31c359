/*
 * Hands out one material for each combination of texture rectangle, colorize and add. Only weak
 * pointers are stored, so a caller has to hold the result to keep the material alive.
 */
#include "External_Assets/QVFX/core/MaterialStorage.hpp"

#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{

MaterialPtr MaterialStorage::Get(const Sprite& texture, bool colorize, bool add)
{
    auto& materials = PerRun<MaterialStorage>().m_materials;
    // Without this the map would keep an entry for every material ever released.
    std::erase_if(materials, [](const auto& entry) { return entry.second.expired(); });

    std::weak_ptr<Material>& stored = materials[{&texture.Uv(), colorize, add}];
    if (MaterialPtr material = stored.lock())
        return material;

    // Colorize takes precedence over add, so the additive colorize kind gets its blend set
    // separately below.
    MaterialPtr material = Material::Create(colorize ? "qv/fast/ColorizeBasic"
                                            : add    ? "qv/fast/SpriteAdd"
                                                     : "qv/fast/SpriteAlpha");
    material->SetMainTexture(texture);
    if (colorize && add)
        material->SetBlend(Blend::Add);
    stored = material;
    return material;
}

} // namespace glimmerpot
