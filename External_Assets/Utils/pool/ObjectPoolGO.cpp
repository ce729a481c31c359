#include "External_Assets/Utils/pool/ObjectPoolGO.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ObjectPoolGO);

bool ObjectPoolGO::_hasType(const std::string& type)
{
    auto& idle = m_poolDict[type];
    while (!idle.empty() && (!idle.front() || idle.front()->GetNode().IsBeingDestroyed()))
        idle.pop_front();
    return !idle.empty();
}

PoolableItemGO* ObjectPoolGO::_pop(const std::string& type)
{
    if (!_hasType(type))
        return nullptr;
    auto& idle = m_poolDict[type];
    PoolableItemGO* tile = idle.front().Get();
    idle.pop_front();
    return tile;
}

void ObjectPoolGO::_push(PoolableItemGO& tile)
{
    auto& idle = m_poolDict[tile._itemType];
    Node& node = tile.GetNode();
    if (node.IsBeingDestroyed())
        return;
    idle.emplace_back(tile);
    node.SetParent(GetNode(), Keep::World);
    node.SetWorldPosition({0, 0});
}

void ObjectPoolGO::Start()
{
    GetNode().SetActive(false);
}
} // namespace glimmerpot
