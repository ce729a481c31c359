#pragma once

#include "app/model/ProfileHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/screens/PopupView.hpp"

namespace glimmerpot
{
/// What the offer popups share: they count as a showing of something to buy, drop in, and sell products by position.
/// The purchase's grant does the rest; these views neither credit nor close anything after it.
class OfferView : public PopupView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override { DropIn(); }

protected:
    /// Asked at every showing.
    virtual ProfileHelper::ProductList ChooseProducts() const = 0;
    /// Writes the texts for one showing.
    virtual void ShowProducts() = 0;
    virtual void Buy(const std::string& gameProductId);

    const std::string& ProductId(std::size_t index) const { return _actualProductList.at(index).GameProductId; }
    std::string PriceOf(std::size_t index) const;
    std::int64_t CoinsOf(std::size_t index) const;
    void SetText(std::string_view nodeName, std::string_view text) const;
    void SetCoins(std::string_view nodeName, std::int64_t coins) const;
    void BindBuyButton(std::string_view buttonName, std::string_view handlerName, std::size_t index);

private:
    void TrackConversion(std::size_t index, std::string_view type) const;

    ProfileHelper::ProductList _actualProductList;
};
} // namespace glimmerpot
