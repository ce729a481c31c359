#pragma once

#include "app/screens/specialOffer/OfferView.hpp"

namespace glimmerpot
{
/// A cut price for a limited time. It can still be bought if the time runs out while it is open.
class SpecialOfferView : public OfferView
{
protected:
    virtual std::string OfferId() const;
    ProfileHelper::ProductList ChooseProducts() const override;

private:
    void Awake() override;
    void Update() override { ShowTimeLeft(); }
    void ShowProducts() override;
    void ShowTimeLeft() const;
};
} // namespace glimmerpot
