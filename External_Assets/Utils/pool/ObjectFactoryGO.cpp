#include "External_Assets/Utils/pool/ObjectFactoryGO.hpp"

#include "External_Assets/Utils/pool/ObjectPoolGO.hpp"
#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "platform/core/Log.hpp"

namespace glimmerpot
{
PoolableItemGO* ObjectFactoryGO::_getNewObject(const std::string& path)
{
    if (ObjectPoolGO* pool = ObjectPoolGO::Find(); pool && pool->_hasType(path))
        return pool->_pop(path);

    const Node* copy = LoadResourcesCache::Instance().LoadAndInit(path);
    if (!copy)
    {
        Log::Debug("resource can not be laoded prefabID:{}", path);
        return nullptr;
    }
    auto& item = copy->RequireComponent<PoolableItemGO>();
    item._init(path);
    return &item;
}
} // namespace glimmerpot
