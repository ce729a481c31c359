#pragma once

#include "app/screens/specialOffer/SpecialOfferView.hpp"

namespace glimmerpot
{
/// The special offer, one tier above the player's.
class SpecialOfferBigView : public SpecialOfferView
{
private:
    std::string OfferId() const override;
    ProfileHelper::ProductList ChooseProducts() const override;
};
} // namespace glimmerpot
