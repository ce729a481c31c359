#pragma once

#include "app/payments/GameProductVo.hpp"

#include <cstdint>
#include <memory>

namespace glimmerpot
{
/// How one purchase is handed over; each kind of product has its subclass. The queue waits, hands over, records and
/// saves in one frame, so what is owed reaches the disk together with the transaction id, whether or not the player
/// ever sees it.
class PurchaseGrant
{
public:
    /// What the hand-over did.
    struct Handed
    {
        /// The coins that went straight to the balance.
        std::int64_t credits = 0;
        /// A popup shows it; the next purchase then waits until all popups are closed.
        bool isPresenting = false;
    };

    /// The grant that suits the product's category.
    static std::unique_ptr<PurchaseGrant> For(const GameProductVo& product);

    explicit PurchaseGrant(GameProductVo product) : m_product(std::move(product)) {}
    virtual ~PurchaseGrant() = default;

    const GameProductVo& Product() const { return m_product; }

    /// Asked every frame until the answer is no. Meanwhile the store keeps the transaction open.
    virtual bool MustWait() const;

    /// Puts what was bought into the profile and shows it, in the order in which the player meets them: a popup that
    /// opens before its coins are credited reports the balance without them.
    virtual Handed Hand() = 0;

private:
    GameProductVo m_product;
};
} // namespace glimmerpot
