#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// One granted purchase, as the profile keeps it.
struct BoughtGameProductVO
{
    std::string GameProductId;
    std::string CategoryId;
    std::string PurchaseProductId; ///< The store catalogue key.
    double BasePrice = 0;          ///< The list price in dollars.
    int PurchaseTier = 0;
    DateTime DateTimeBought = DateTime::Earliest();
    int Session = 0;
    std::int64_t CreditsPurchased = 0;             ///< Coins granted directly; 0 for a wheel.
    std::int64_t ImpressionBuySomethingNumber = 0; ///< The impression counter at the purchase.
    /// What the wheel that it bought paid, once it has: coins that reached the balance apart from the grant.
    std::int64_t WheelCredits = 0;

    void MapJson(JsonMapper& json)
    {
        json.Field("GameProductId", GameProductId);
        json.Field("CategoryId", CategoryId);
        json.Field("PurchaseProductId", PurchaseProductId);
        json.Field("BasePrice", BasePrice);
        json.Field("PurchaseTier", PurchaseTier);
        json.Field("DateTimeBought", DateTimeBought);
        json.Field("Session", Session);
        json.Field("CreditsPurchased", CreditsPurchased);
        json.Field("ImpressionBuySomethingNumber", ImpressionBuySomethingNumber);
        json.Field("WheelCredits", WheelCredits);
    }
};
} // namespace glimmerpot
