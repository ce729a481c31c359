#pragma once

#include "platform/core/Object.hpp"

#include <string>

namespace glimmerpot
{
/// Hears where the installation, or this launch, came from.
class IConversionListener
{
public:
    virtual ~IConversionListener() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AttributedPurchase
{
    std::string publicKey;
    std::string signature;
    std::string purchaseData;
    std::string price;
    std::string currency;
};

/// The install-attribution service.
class IAttribution
{
public:
    virtual ~IAttribution() = default;

    /// The listener is called for as long as `owner` lives.
    virtual void Init(const std::string& developerKey, IConversionListener& listener, Lifetime owner) = 0;
    virtual void Start() = 0;
    /// Nothing is heard back. It may throw.
    virtual void ValidateAndSendInAppPurchase(const AttributedPurchase& purchase) = 0;
};
} // namespace glimmerpot
