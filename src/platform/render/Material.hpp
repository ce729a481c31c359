#pragma once

#include "platform/core/Color.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Sprite.hpp"

#include <array>
#include <map>
#include <set>

namespace glimmerpot
{

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its keywords and the values of its properties. A property that was never set reads as zero.
class Material
{
public:
    using Vector = std::array<float, 4>;
    using Keywords = std::set<std::string, std::less<>>;

    static MaterialPtr Create(std::string_view shader);

    explicit Material(const Shader& shader);

    const Shader& GetShader() const { return *m_shader; }

    void SetKeyword(std::string_view keyword, bool enabled);
    bool HasKeyword(std::string_view keyword) const { return m_keywords.contains(keyword); }
    const Keywords& GetKeywords() const { return m_keywords; }

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color color);
    void SetVector(std::string_view property, Vector value);
    float GetFloat(std::string_view property) const { return GetVector(property)[0]; }
    Vector GetVector(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return m_properties.contains(property); }

    /// Writes the blend factors "MySrcMode" and "MyDstMode", which hold over the shader's usual blend.
    void SetBlend(Blend blend);
    Blend GetBlend() const { return m_blend; }

    /// "_MainTex": when set, it is drawn in place of the graphic's own sprite.
    void SetMainTexture(Sprite sprite) { m_mainTexture = std::move(sprite); }
    const Sprite& MainTexture() const { return m_mainTexture; }
    /// Shows only a part of the main picture, given in its own units from the bottom left.
    void SetMainTextureWindow(Vec2 offset, Vec2 scale) { m_window = {offset, offset + scale}; }
    const Rect& MainTextureWindow() const { return m_window; }

    /// "_MainTex2": a mask, a gradient or a noise.
    void SetSecondTexture(Sprite sprite) { m_secondTexture = std::move(sprite); }
    const Sprite& SecondTexture() const { return m_secondTexture; }

    /// For a material that carries the tint in a property: the graphic's own colour is then not applied as well.
    void SetReplacesTint(bool replaces) { m_replacesTint = replaces; }
    bool ReplacesTint() const { return m_replacesTint; }

private:
    const Shader* m_shader;
    Blend m_blend;
    Keywords m_keywords;
    std::map<std::string, Vector, std::less<>> m_properties;
    Sprite m_mainTexture;
    Sprite m_secondTexture;
    Rect m_window{{0, 0}, {1, 1}};
    bool m_replacesTint = false;
};

} // namespace glimmerpot
