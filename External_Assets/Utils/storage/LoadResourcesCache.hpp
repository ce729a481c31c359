#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/scene/Node.hpp"

#include <map>

namespace glimmerpot
{
/// Resources by path, where a missing one is an answer and not an error. Each is looked for once in a run.
class LoadResourcesCache
{
public:
    static LoadResourcesCache& Instance();

    /// Empty when there is none. The sprite's atlas stays loaded for the rest of the run.
    const Sprite& Load(const std::string& spriteName);

    /// A new copy of the template under `parent`, or under the scene's root; null when there is no such template.
    Node* LoadAndInit(const std::string& path);
    Node* LoadAndInit(const std::string& path, Node& parent);

private:
    std::map<std::string, Sprite> m_sprites;
    /// Whether each template exists. `Templates` keeps the ones that do.
    std::map<std::string, bool> m_templates;
};
} // namespace glimmerpot
