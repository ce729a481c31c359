#pragma once

#include "app/screens/specialOffer/OfferView.hpp"

namespace glimmerpot
{
/// Sells the best balance that the player has reached back to them.
class BestDealView : public OfferView
{
public:
    /// The close button appears only once the panel has.
    void FadeIn() override;

private:
    void Awake() override;
    ProfileHelper::ProductList ChooseProducts() const override;
    void ShowProducts() override;
    void Buy(const std::string& gameProductId) override;

    std::int64_t m_shownCoins = 0;
};
} // namespace glimmerpot
