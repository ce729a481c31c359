#pragma once

#include "platform/core/Signal.hpp"
#include "platform/services/IRemoteConfig.hpp"

namespace glimmerpot
{
/// Feeds `ServerModel` from the remote configuration service: at once with the value it holds, and again when the
/// fetch has finished, successfully or not.
class RemoteConfig
{
public:
    /// The fetch's answer is dropped if `owner` is gone by then.
    static void Init(Lifetime owner);

    static Signal<>& OnFetchComplete();
    static const IRemoteConfig::Values& fetchedConfig();

private:
    static void SetDefaults();
    static void FetchComplete(const ServiceResult& fetch);
};
} // namespace glimmerpot
