/*
 * Turns numbers into grouped or shortened text and splits store price texts by character class.
 * Both short forms share Shorten, which walks a table of thresholds and falls back to
 * FormatCurrency below the last one. The price methods rest on IsPartOfAmount, so the amount and
 * the currency symbol are complementary parts of one text.
 */
#include "External_Assets/Utils/StringHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"

#include <fmt/format.h>

#include <cmath>
#include <span>

namespace glimmerpot
{
namespace
{
constexpr std::string_view DIGITS = "0123456789";
constexpr std::size_t GROUP_SIZE = 3;

struct ShortForm
{
    // The smallest value that takes this form; it can exceed the unit, as in the 1e8 row counted
    // in millions.
    double from;
    double unit;
    double stepsPerUnit; ///< 10 shows one decimal, 100 shows two.
    char letter;
};

// Rows must run from the largest threshold down, because Shorten takes the first one that the
// value reaches.
constexpr ShortForm COARSE_FORMS[] = {{1e9, 1e9, 10, 'B'}, {1e6, 1e6, 10, 'M'}, {1e3, 1e3, 10, 'K'}};
constexpr ShortForm FINE_FORMS[] = {
    {1e8, 1e6, 10, 'M'}, {1e6, 1e6, 100, 'M'}, {1e5, 1e3, 10, 'k'}, {1e4, 1e3, 100, 'k'}};

std::string Shorten(double value, std::span<const ShortForm> forms)
{
    for (const ShortForm& form : forms)
    {
        if (value >= form.from)
        {
            // One division, so that an exact half such as 1,550,000 stays a half and rounds up.
            const double steps = std::round(value / (form.unit / form.stepsPerUnit));
            // The default format drops trailing zeros, so 20 steps of a tenth print as "2". In the
            // fine table 12,345 makes 1234.5 steps, rounds to 1235 and prints "12.35k".
            return fmt::format("{}{}", steps / form.stepsPerUnit, form.letter);
        }
    }
    // Negative values match no threshold and are written out in full.
    return StringHelper::FormatCurrency(MathHelper::Truncate(std::round(value)));
}

bool IsPartOfAmount(char c)
{
    return c == ',' || c == '.' || DIGITS.find(c) != std::string_view::npos;
}
} // namespace

std::string StringHelper::FormatCurrency(std::int64_t value, bool prefix)
{
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Counting from firstDigit keeps a comma from following the minus sign in -123.
    for (std::size_t end = text.size(); end > firstDigit + GROUP_SIZE; end -= GROUP_SIZE)
        text.insert(end - GROUP_SIZE, 1, ',');
    return prefix ? '$' + text : text;
}

std::string StringHelper::FormatNumberToShortString(double value)
{
    return Shorten(value, COARSE_FORMS);
}

std::string StringHelper::FormatNumber(std::int64_t number)
{
    return Shorten(static_cast<double>(number), FINE_FORMS);
}

std::string StringHelper::GetPriceStringFromMarketPriceAndCurrency(std::string price)
{
    std::erase_if(price, [](char c) { return !IsPartOfAmount(c); });
    return price;
}

std::string StringHelper::GetCurrencySymbol(std::string price)
{
    std::erase_if(price, [](char c) { return c == ' ' || IsPartOfAmount(c); });
    return price;
}

bool StringHelper::IsCurrencyLeading(std::string_view price)
{
    // A text with nothing but blanks and separators has no leading currency.
    const std::size_t first = price.find_first_not_of(" ,.");
    return first != std::string_view::npos && !IsPartOfAmount(price[first]);
}
} // namespace glimmerpot
