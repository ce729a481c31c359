#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"

#include "platform/scene/PerRun.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{
LoadResourcesCache& LoadResourcesCache::Instance()
{
    return PerRun<LoadResourcesCache>();
}

const Sprite& LoadResourcesCache::Load(const std::string& spriteName)
{
    const auto [entry, isNew] = m_sprites.try_emplace(spriteName);
    if (isNew)
        entry->second = Sprite::Find(spriteName);
    return entry->second;
}

Node* LoadResourcesCache::LoadAndInit(const std::string& path)
{
    return LoadAndInit(path, Scene::Current().Root());
}

Node* LoadResourcesCache::LoadAndInit(const std::string& path, Node& parent)
{
    const auto [entry, isNew] = m_templates.try_emplace(path);
    if (isNew)
        entry->second = Templates::Exists(path);
    return entry->second ? &Templates::Instantiate(path, parent) : nullptr;
}
} // namespace glimmerpot
