#include "External_Assets/Utils/pool/PoolableItemGO.hpp"

#include "External_Assets/Utils/pool/ObjectPoolGO.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PoolableItemGO);

void PoolableItemGO::_destroy()
{
    if (ObjectPoolGO* pool = ObjectPoolGO::Find())
        pool->_push(*this);
    else
        GetNode().Destroy();
}
} // namespace glimmerpot
