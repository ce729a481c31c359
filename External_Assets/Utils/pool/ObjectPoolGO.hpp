#pragma once

#include "External_Assets/Utils/pool/PoolableItemGO.hpp"
#include "platform/scene/Singleton.hpp"

#include <deque>
#include <map>

namespace glimmerpot
{
/// Keeps idle copies of templates under its own node, which is inactive, so that they neither show nor run.
class ObjectPoolGO : public Component, public Singleton<ObjectPoolGO>
{
public:
    bool _hasType(const std::string& type);
    /// The copy that has been idle longest, still under the pool's node; null when there is none.
    PoolableItemGO* _pop(const std::string& type);
    /// Does nothing for a copy that is about to be destroyed. Its user gives a copy back once: one given back twice
    /// would be listed twice, and handed out twice.
    void _push(PoolableItemGO& tile);
    /// Creates nothing in advance: copies are made when they are first asked for.
    void InitPoolObjects() {}

protected:
    void Start() override;

private:
    std::map<std::string, std::deque<Handle<PoolableItemGO>>> m_poolDict;
};
} // namespace glimmerpot
