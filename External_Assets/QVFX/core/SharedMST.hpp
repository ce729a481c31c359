#pragma once

#include "platform/render/Material.hpp"

namespace glimmerpot
{

/// The shaders, gradients and materials that all effects share. Nobody writes to these materials.
/// What cannot be found is logged and its entry left empty.
class SharedMST
{
public:
    static const SharedMST& Instance();

    SharedMST();

    Sprite SHINY_GRADIENT;
    Sprite SHINY_GRADIENT_1;
    Sprite SHINY_GRADIENT_2;
    Sprite SHINY_GRADIENT_3;
    const Shader* SHADER_DYNAMIC;
    const Shader* SHADER_DYNAMIC_VERTEX;
    MaterialPtr MATERIAL_DEFAULT_COLORIZE_ADD;
    MaterialPtr MATERIAL_DEFAULT_COLORIZE_NONE;
    MaterialPtr MATERIAL_DEFAULT_COLORIZE_NORMAL;
    MaterialPtr MATERIAL_DEFAULT_NONE;
    MaterialPtr MATERIAL_DEFAULT_NORMAL;
    MaterialPtr MATERIAL_DEFAULT_ADD;
    MaterialPtr MATERIAL_NON_RENDER;
    MaterialPtr MATERIAL_BASIC_MASK_NORMAL;
    MaterialPtr MATERIAL_BASIC_MASK_NONE;
    MaterialPtr MATERIAL_BASIC_MASK_ADD;
    MaterialPtr MATERIAL_BASIC_TINT; ///< Draws every screenshot backdrop.
    MaterialPtr MATERIAL_DEFAULT_SPRITE;
};

} // namespace glimmerpot
