#pragma once

#include "app/model/server/ServerConfingVO.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Holds the server configuration in force.
class ServerModel : public Component, public Singleton<ServerModel>
{
public:
    /// The first configuration is applied before sign-in begins.
    ServerConfingVO CurrentServerConfig;
    Signal<> SignalServerConfigChanged;

    /// `InitConfig`, then the signal.
    void UpdateConfig(std::string_view jsonString);

    /// A text that is empty, unreadable or older than the shipped default puts that default in force.
    void InitConfig(std::string_view jsonString);

    /// Logs the configuration in force.
    void GenerateConfigJson() const;
};
} // namespace glimmerpot
