#pragma once

#include "app/payments/PurchaseProductFactory.hpp"

namespace glimmerpot
{
/// The meeting point of the store and the economy.
class PurchaseProcess
{
public:
    PurchaseProcess() = delete;

    /// The store catalogue of this run, made on first use.
    static PurchaseProductFactory& ProductFactory();
};
} // namespace glimmerpot
