#pragma once

#include "app/payments/GameProductVo.hpp"

#include <cstdint>
#include <memory>

namespace glimmerpot
{
/// How one purchase is handed over; each kind of product has its subclass. The queue waits, records, presents and saves
/// in one frame. What is owed is in the profile before anything is shown, so a purchase is safe whether or not the
/// player ever sees it.
class PurchaseGrant
{
public:
    /// The grant that suits the product's category.
    static std::unique_ptr<PurchaseGrant> For(const GameProductVo& product);

    explicit PurchaseGrant(GameProductVo product) : m_product(std::move(product)) {}
    virtual ~PurchaseGrant() = default;

    const GameProductVo& Product() const { return m_product; }

    /// Asked every frame until the answer is no. Meanwhile the store keeps the transaction open.
    virtual bool MustWait() const;

    /// Puts what was bought into the profile, which is then saved in one write with the transaction id.
    /// Returns the coins that went straight to the balance.
    virtual std::int64_t Record() = 0;

    /// Shows it. True when that takes a popup; the next purchase then waits until all popups are closed.
    virtual bool Present(std::int64_t credits) = 0;

private:
    GameProductVo m_product;
};
} // namespace glimmerpot
