#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// Numbers as display texts. Commas group and the point separates decimals, whatever the locale.
class StringHelper
{
public:
    StringHelper() = delete;

    /// "1,234,567", or with the prefix "$1,234,567".
    static std::string FormatCurrency(std::int64_t value, bool prefix = false);
    /// "1.5K", "2M", "2.5B". The unit is chosen before rounding, so 999,999 is "1000K".
    static std::string FormatNumberToShortString(double value);
    /// A finer short form from 10,000 on: "12.35k", "123.5k", "1.23M".
    static std::string FormatNumber(std::int64_t number);

    /// Of a store's price text such as "4,99 EUR": the amount, the currency, and whether the currency comes first.
    static std::string GetPriceStringFromMarketPriceAndCurrency(std::string price);
    static std::string GetCurrencySymbol(std::string price);
    static bool IsCurrencyLeading(std::string_view price);
};
} // namespace glimmerpot
