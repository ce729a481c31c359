/*
 * Holds the tables for the wheels, the piggy banks and the best deals. Both wheels are built from
 * one list of segments, with the chance column chosen by the caller. Tables are function-local
 * statics filled on first use and returned by reference, so callers share one list; those with
 * forceRegen go through KeptTable.
 */
#include "app/definitions/AllDefinitions.hpp"

#include "app/definitions/BestDealDefinition.hpp"
#include "app/definitions/KeptTable.hpp"
#include "app/definitions/PiggyDefinition.hpp"
#include "app/definitions/WheelDefinition.hpp"
#include "app/payments/GameProductIds.hpp"

namespace glimmerpot
{
namespace
{
// One wheel segment with two alternative chances, so that both wheels keep the same ids and
// multipliers.
struct Segment
{
    int id;
    float multiplier;
    float chance;
    float firstSpinChance;
};

// Each chance column adds up to 1, so a changed chance must be balanced within its column. The
// average multiplier is about 1.02 with the normal chances and 2.17 on the first spin, where 0.3 x
// 1.4 + 0.35 x 2 + 0.35 x 3 are all that count.
constexpr Segment SEGMENTS[] = {
    {10, 0.25f, 0.09f, 0}, {9, 0.3f, 0.09f, 0}, {8, 0.35f, 0.09f, 0},   {7, 0.4f, 0.1f, 0},  {6, 0.55f, 0.1f, 0},
    {5, 0.75f, 0.11f, 0},  {4, 1, 0.11f, 0},    {3, 1.4f, 0.11f, 0.3f}, {2, 2, 0.1f, 0.35f}, {1, 3, 0.1f, 0.35f},
};

// The pointer to member picks the column, chance or firstSpinChance, that becomes the wheel's
// chance.
std::vector<WheelDefinition> Wheel(float Segment::*chance)
{
    std::vector<WheelDefinition> wheel;
    // The chance goes before the multiplier here, the reverse of their order in Segment. Both are
    // floats, so a swap would compile unnoticed.
    for (const Segment& segment : SEGMENTS)
        wheel.push_back({segment.id, segment.*chance, segment.multiplier});
    return wheel;
}

// Within a product each level starts at the cap of the one before, as in 1 to 20, 20 to 30 and 30
// to 40, so changing a cap means changing the next start too. The share falls from start to cap in
// each row, and the waits are 4, 12 and 24 hours.
std::vector<PiggyDefinition> Piggies()
{
    // Product, level, start, cap, share at the start, share at the cap, seconds full before the next level.
    return {
        {GameProductIds::PIGGY_BANK_BREAK1, 1, 1, 20, 0.75f, 0.1f, 14'400},
        {GameProductIds::PIGGY_BANK_BREAK1, 2, 20, 30, 0.3f, 0.03f, 43'200},
        {GameProductIds::PIGGY_BANK_BREAK1, 3, 30, 40, 0.2f, 0.01f, 86'400},
        {GameProductIds::PIGGY_BANK_BREAK2, 1, 3, 60, 1, 0.15f, 14'400},
        {GameProductIds::PIGGY_BANK_BREAK2, 2, 60, 90, 0.4f, 0.04f, 43'200},
        {GameProductIds::PIGGY_BANK_BREAK2, 3, 90, 120, 0.25f, 0.015f, 86'400},
        {GameProductIds::PIGGY_BANK_BREAK3, 1, 10, 200, 1.5f, 0.2f, 14'400},
        {GameProductIds::PIGGY_BANK_BREAK3, 2, 200, 300, 0.5f, 0.05f, 43'200},
        {GameProductIds::PIGGY_BANK_BREAK3, 3, 300, 400, 0.3f, 0.02f, 86'400},
        {GameProductIds::PIGGY_BANK_BREAK4, 1, 30, 600, 2.5f, 0.3f, 14'400},
        {GameProductIds::PIGGY_BANK_BREAK4, 2, 600, 900, 0.7f, 0.07f, 43'200},
        {GameProductIds::PIGGY_BANK_BREAK4, 3, 900, 1200, 0.5f, 0.03f, 86'400},
    };
}
} // namespace

const std::vector<WheelDefinition>& AllDefinitions::GetLuckyWheelDefinitionList(int collectedSpin)
{
    static const std::vector<WheelDefinition> FIRST_SPIN = Wheel(&Segment::firstSpinChance);
    static const std::vector<WheelDefinition> LATER_SPINS = Wheel(&Segment::chance);
    // Exactly 0 selects the first-spin wheel. Both wheels stay alive, so a reference taken earlier
    // remains valid after the choice changes.
    return collectedSpin == 0 ? FIRST_SPIN : LATER_SPINS;
}

const std::vector<WheelDefinition>& AllDefinitions::GetWheelDealOfFunDefinitionList(bool forceRegen)
{
    static std::vector<WheelDefinition> wheel;
    // This wheel uses the normal chances on every spin, including a player's first.
    return KeptTable(wheel, forceRegen, [] { return Wheel(&Segment::chance); });
}

const std::vector<PiggyDefinition>& AllDefinitions::GetPiggyDefinitions(bool forceRegen)
{
    static std::vector<PiggyDefinition> piggies;
    return KeptTable(piggies, forceRegen, Piggies);
}

// A best balance of 100, for example, lies between the first bracket's 80 and the second's 160.
// The brackets rise without overlapping, so at most one product fits.
const std::vector<BestDealDefinition>& AllDefinitions::GetBestDealDefinitions()
{
    // A best balance in one of the gaps gets no deal.
    static const std::vector<BestDealDefinition> BRACKETS{
        {GameProductIds::OFFER_SPECIAL_DEAL1, 30, 80},        {GameProductIds::OFFER_SPECIAL_DEAL2, 160, 300},
        {GameProductIds::OFFER_SPECIAL_DEAL3, 400, 500},      {GameProductIds::OFFER_SPECIAL_DEAL4, 700, 900},
        {GameProductIds::OFFER_SPECIAL_DEAL5, 1200, 1500},    {GameProductIds::OFFER_SPECIAL_DEAL6, 2500, 4500},
        {GameProductIds::OFFER_SPECIAL_DEAL7, 6000, 999'999},
    };
    return BRACKETS;
}
} // namespace glimmerpot
