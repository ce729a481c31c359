#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IAttribution.hpp"

#include <optional>

namespace glimmerpot
{
class DataDirectory;

/// The service "attribution": notes the installation and each purchase in a file, once. It keeps no token or receipt.
class LocalAttribution final : public IAttribution
{
public:
    LocalAttribution(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    void Init(const std::string& developerKey, IConversionListener& listener, Lifetime owner) override;
    void Start() override;
    /// Throws during an outage.
    void ValidateAndSendInAppPurchase(const AttributedPurchase& purchase) override;

private:
    using Record = std::vector<std::pair<std::string, std::string>>;

    /// False when there is a record under that key already.
    bool Note(const std::string& key, const Record& record) const;
    void Answer(const std::optional<std::string>& conversionData) const;

    const DataDirectory& m_directory;
    ServiceChannel m_channel;
    IConversionListener* m_listener = nullptr;
    Lifetime m_listenerLifetime;
    bool m_hasKey = false;
};
} // namespace glimmerpot
