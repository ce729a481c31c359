/*
 * Produces strips symbol by symbol, each draw either repeating the previous symbol or taking a new
 * one, then replacing it if it may not stand. The previous symbol is the state that links the
 * draws and the strips.
 */
#include "game/common/StripFiller.hpp"

#include "platform/core/RandomSource.hpp"

#include <algorithm>

namespace glimmerpot
{

StripFiller::StripFiller(const StripRule& rule, RandomSource& random)
    : m_rule(rule), m_random(random), _prewRandomType(rule.firstSymbol)
{
}

int StripFiller::GetRandomSelectedType(std::span<const int> valecSymbols, const StripDraw& draw)
{
    int symbol = _prewRandomType;
    // Chance is asked first below, so it takes its random number even when the symbol is out of
    // range.
    const bool isOutOfRange = symbol > draw.highestSymbol && !m_rule.repeatsAnyPrevious;
    if (Chance(draw.changeChance) || isOutOfRange)
        symbol = Uniform(1, draw.highestSymbol);

    const std::ptrdiff_t copies = m_rule.oncePerStrip.Contains(symbol) ? std::ranges::count(valecSymbols, symbol) : 0;
    std::ptrdiff_t redraws = copies > 0 || draw.barred.Contains(symbol) ? 1 : 0;
    if (m_rule.redrawsPerCopy)
        redraws = std::max(redraws, copies);
    // Replacements are not checked again, so the limits hold only for symbols above
    // highestReplacement.
    for (std::ptrdiff_t redraw = 0; redraw < redraws; ++redraw)
        symbol = Uniform(1, m_rule.highestReplacement);

    _prewRandomType = symbol;
    return symbol;
}

Strip StripFiller::Fill(int length, const StripDraw& draw)
{
    Strip strip;
    strip.reserve(static_cast<std::size_t>(length));
    for (int place = 0; place < length; ++place)
        strip.push_back(GetRandomSelectedType(strip, draw));
    return strip;
}

Strip StripFiller::FillMarked(int length, const StripDraw& draw, int marker, int spacing)
{
    Strip strip;
    // Spacing 3 puts markers on places 0, 3 and 6. They do not become the previous symbol, so a
    // run continues across them.
    for (int place = 0; place < length; ++place)
        strip.push_back(place % spacing == 0 ? marker : GetRandomSelectedType(strip, draw));
    return strip;
}

int StripFiller::Uniform(int lowest, int highest)
{
    return m_random.Range(lowest, highest + 1);
}

} // namespace glimmerpot
