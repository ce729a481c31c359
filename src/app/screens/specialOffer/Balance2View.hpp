#pragma once

#include "app/screens/specialOffer/OfferView.hpp"

namespace glimmerpot
{
/// Two packs of coins for a player who would rather not wait for the next hourly bonus.
class Balance2View : public OfferView
{
private:
    void Awake() override;
    void Update() override { ShowTimeLeft(); }
    ProfileHelper::ProductList ChooseProducts() const override;
    void ShowProducts() override;
    void ShowTimeLeft() const;
};
} // namespace glimmerpot
