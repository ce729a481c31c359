/*
 * Stores a shader's keywords and property values by name, with all values kept as vectors of four
 * floats. Floats and colours pass through SetVector, and SetBlend writes its factors as ordinary
 * properties too.
 */
#include "platform/render/Material.hpp"

namespace glimmerpot
{
namespace
{

enum BlendFactor
{
    ZERO = 0,
    ONE = 1,
    SOURCE_COLOR = 3,
    SOURCE_ALPHA = 5,
    ONE_MINUS_SOURCE_ALPHA = 10
};

/// Source and destination factor, in the order of `Blend`.
constexpr std::array<std::pair<BlendFactor, BlendFactor>, 3> BLEND_FACTORS{{
    {SOURCE_ALPHA, ONE_MINUS_SOURCE_ALPHA},
    {SOURCE_ALPHA, ONE},
    {SOURCE_COLOR, ZERO},
}};

} // namespace

MaterialPtr Material::Create(std::string_view shader)
{
    return std::make_shared<Material>(Shader::Load(shader));
}

// Only a pointer is kept, so the shader must outlive the material. The usual blend is noted
// without writing factors, so HasProperty stays false for them until they are set.
Material::Material(const Shader& shader) : m_shader(&shader), m_blend(shader.UsualBlend()) {}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    const auto found = m_keywords.find(keyword);
    if (enabled && found == m_keywords.end())
        m_keywords.emplace(keyword);
    else if (!enabled && found != m_keywords.end())
        m_keywords.erase(found);
}

void Material::SetFloat(std::string_view property, float value)
{
    // The value goes into the first component, where GetFloat reads it.
    SetVector(property, {value, 0, 0, 0});
}

void Material::SetColor(std::string_view property, Color color)
{
    SetVector(property, {color.r, color.g, color.b, color.a});
}

void Material::SetVector(std::string_view property, Vector value)
{
    if (const auto found = m_properties.find(property); found != m_properties.end())
        found->second = value;
    else
        m_properties.emplace(property, value);
}

Material::Vector Material::GetVector(std::string_view property) const
{
    const auto found = m_properties.find(property);
    return found != m_properties.end() ? found->second : Vector{};
}

void Material::SetBlend(Blend blend)
{
    // The blend serves as an index: value 1 yields factors 5 and 1. A value beyond the table
    // throws before anything changes.
    const auto [source, destination] = BLEND_FACTORS.at(static_cast<std::size_t>(blend));
    SetFloat("MySrcMode", source);
    SetFloat("MyDstMode", destination);
    m_blend = blend;
}

} // namespace glimmerpot
