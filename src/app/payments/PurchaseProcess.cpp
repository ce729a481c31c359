#include "app/payments/PurchaseProcess.hpp"

#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
PurchaseProductFactory& PurchaseProcess::ProductFactory()
{
    return PerRun<PurchaseProductFactory>();
}
} // namespace glimmerpot
