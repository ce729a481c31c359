#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
struct StorePurchase;

/// Passes every valid purchase on to the attribution service.
class PurchaseAttributionConnector : public Component
{
public:
    static void ValidatePurchase(const StorePurchase& purchase);

private:
    void Start() override;
};
} // namespace glimmerpot
