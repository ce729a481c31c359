#pragma once

#include "External_Assets/QVFX/core/RendererWrapper.hpp"
#include "External_Assets/Utils/UpdateInEditor.hpp"

namespace glimmerpot
{

/// A component that, while enabled, draws its node's image with a material of its own and animates that.
class ShaderEffect : public UpdateInEditor
{
protected:
    explicit ShaderEffect(std::string_view shader) : m_shader(shader) {}

    /// Moves on by `seconds` and writes the material's properties.
    virtual void Animate(Material& material, float seconds) = 0;

    void OnDisable() override { m_RendererWrapper.SetMaterialDefault(); }

private:
    void OnEnable() override;
    void Update2() override;

    std::string_view m_shader;
    MaterialPtr m_Material;
    RendererWrapper m_RendererWrapper;
};

} // namespace glimmerpot
