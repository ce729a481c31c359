/*
 * Reuses the special offer's popup with another offer id and product list; the buttons, texts and
 * countdown come from the base class.
 */
#include "app/screens/specialOffer/SpecialOfferBigView.hpp"

#include "app/specialOffer/SpecialOfferIds.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SpecialOfferBigView);

std::string SpecialOfferBigView::OfferId() const
{
    return SpecialOfferIds::SPECIAL_OFFER_BIG;
}

ProfileHelper::ProductList SpecialOfferBigView::ChooseProducts() const
{
    return ProfileHelper::GetActualSpecialOfferBigProducts();
}
} // namespace glimmerpot
