#include "platform/render/Shader.hpp"

#include "platform/core/Resources.hpp"
#include "platform/scene/PerRun.hpp"

#include <map>

namespace glimmerpot
{
namespace
{

struct LoadedShaders
{
    std::map<std::string, Shader, std::less<>> byName;
};

std::string ReadWithIncludes(std::string_view name)
{
    constexpr std::string_view DIRECTIVE = "#include \"";
    std::string source = Resources::Read("Resources/" + std::string(name) + ".glsl");
    for (auto start = source.find(DIRECTIVE); start != std::string::npos; start = source.find(DIRECTIVE, start))
    {
        const auto path = start + DIRECTIVE.size();
        const auto end = source.find('"', path);
        source.replace(start, end + 1 - start, ReadWithIncludes(source.substr(path, end - path)));
    }
    return source;
}

} // namespace

const Shader& Shader::Load(std::string_view name)
{
    return PerRun<LoadedShaders>().byName.try_emplace(std::string(name), name).first->second;
}

Shader::Shader(std::string_view name)
    : m_name(name), m_source(ReadWithIncludes(name)), m_plain(Mentions("#pragma plain"))
{
    if (Mentions("#pragma blend add"))
        m_blend = Blend::Add;
    else if (Mentions("#pragma blend none"))
        m_blend = Blend::None;
}

bool Shader::Mentions(std::string_view text) const
{
    return m_source.find(text) != std::string::npos;
}

} // namespace glimmerpot
