#pragma once

#include <string>
#include <string_view>

namespace glimmerpot
{

enum class Blend
{
    Normal,
    Add,
    None, ///< Replaces what is beneath.
};

/// A GLSL ES file of the resources. `#include "path"` pulls in another, `#pragma blend add|none` sets
/// its usual blend, and `#pragma plain` marks the default shader, whose users all share batches.
class Shader
{
public:
    static constexpr std::string_view DEFAULT = "Shaders/Sprite";

    /// The shader at a resource path, without the extension; it lasts for the run. Throws when there is none.
    static const Shader& Load(std::string_view name);

    explicit Shader(std::string_view name);

    const std::string& Name() const { return m_name; }
    const std::string& Source() const { return m_source; }
    Blend UsualBlend() const { return m_blend; }
    bool IsPlain() const { return m_plain; }

private:
    bool Mentions(std::string_view text) const;

    std::string m_name;
    std::string m_source;
    Blend m_blend = Blend::Normal;
    bool m_plain;
};

} // namespace glimmerpot
