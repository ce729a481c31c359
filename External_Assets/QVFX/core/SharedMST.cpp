/*
 * Loads the shared gradients, shaders and materials in one constructor and gives access to them
 * through Instance. A failed lookup yields a null pointer or an empty sprite instead of ending the
 * construction, so users must check an entry before they dereference it.
 */
#include "External_Assets/QVFX/core/SharedMST.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
namespace
{

const Shader* FindShader(std::string_view name)
{
    try
    {
        // The address is kept, so the loaded shader has to outlive this object. Only a
        // ResourceError is turned into null; other exceptions pass through.
        return &Shader::Load(name);
    }
    catch (const ResourceError& error)
    {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

Sprite FindGradient(const std::string& name)
{
    Sprite gradient = Sprite::Find("effects/" + name);
    if (!gradient)
        Log::Error("there is no gradient \"{}\"", name);
    return gradient;
}

// A blend is set only if one is given. The colorize and the mask materials each use one shader
// with three blends, while the plain none, normal and add materials have a shader each and leave
// the blend alone.
MaterialPtr MaterialOf(std::string_view shaderName, std::optional<Blend> blend = {})
{
    const Shader* shader = FindShader(shaderName);
    MaterialPtr material = shader ? std::make_shared<Material>(*shader) : nullptr;
    if (material && blend)
        material->SetBlend(*blend);
    return material;
}

} // namespace

const SharedMST& SharedMST::Instance()
{
    return PerRun<SharedMST>();
}

SharedMST::SharedMST()
    : SHINY_GRADIENT(FindGradient("QVGradient")), SHINY_GRADIENT_1(FindGradient("QVGradient1")),
      SHINY_GRADIENT_2(FindGradient("QVGradient2")), SHINY_GRADIENT_3(FindGradient("QVGradient3")),
      SHADER_DYNAMIC(FindShader("qv/dynamic/DynamicShader")),
      SHADER_DYNAMIC_VERTEX(FindShader("qv/dynamic/DynamicShaderVertex")),
      MATERIAL_DEFAULT_COLORIZE_ADD(MaterialOf("qv/dynamic/ColorizeAdd", Blend::Add)),
      MATERIAL_DEFAULT_COLORIZE_NONE(MaterialOf("qv/dynamic/ColorizeAdd", Blend::None)),
      MATERIAL_DEFAULT_COLORIZE_NORMAL(MaterialOf("qv/dynamic/ColorizeAdd", Blend::Normal)),
      MATERIAL_DEFAULT_NONE(MaterialOf("qv/fast/SpriteNone")),
      MATERIAL_DEFAULT_NORMAL(MaterialOf("qv/fast/SpriteAlpha")), MATERIAL_DEFAULT_ADD(MaterialOf("qv/fast/SpriteAdd")),
      MATERIAL_NON_RENDER(MaterialOf("qv/fast/NonRender")),
      MATERIAL_BASIC_MASK_NORMAL(MaterialOf("qv/dynamic/BasicMask", Blend::Normal)),
      MATERIAL_BASIC_MASK_NONE(MaterialOf("qv/dynamic/BasicMask", Blend::None)),
      MATERIAL_BASIC_MASK_ADD(MaterialOf("qv/dynamic/BasicMask", Blend::Add)),
      MATERIAL_BASIC_TINT(MaterialOf("qv/fast/Tint")), MATERIAL_DEFAULT_SPRITE(MaterialOf(Shader::DEFAULT))
{
    // DynamicShaderCore sets the same keyword on its own materials for a mask without blending. It
    // is written here, before anyone can get at the shared material.
    if (MATERIAL_BASIC_MASK_NONE)
        MATERIAL_BASIC_MASK_NONE->SetKeyword("MASK_ADV", true);
}

} // namespace glimmerpot
