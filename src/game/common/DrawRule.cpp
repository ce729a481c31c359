/*
 * Translates a machine, a multiplier and the circumstances of a spin into a filter for stored
 * records, with an optional stamp and the report for a miss. `DrawRule::For` hands over to one
 * builder per special machine; the rest accept on the multiplier alone. Where a machine has
 * feature codes, its builder tests for them first, and only other numbers go to `Pays` as prizes.
 */
#include "game/common/DrawRule.hpp"

#include "game/common/Multipliers.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

using namespace filters;

constexpr std::string_view FEATURE_MISS = "/ error:nemam f prototyp s danym nasobicom :";
constexpr std::array BASKET_PRIZES{10.F, 20.F, 30.F, 40.F, 50.F};

// Builds a stamp that sets one field. The member pointer and the value are captured by copy,
// because the rule keeps the closure after the builder has returned. `Record` has to be the type
// of the machine whose rule carries the stamp.
template <typename Record, typename Value>
auto Writes(Value Record::*member, Value value)
{
    return [member, value](WinPrototypeVo& record) { RecordAs<Record>(record).*member = value; };
}

// Of the rolls 0 to 99, eighty give three books, ten give four and ten give five: 79 gives 3, 80
// gives 4 and 90 gives 5.
int BookCountFor(int roll)
{
    if (roll < 80)
        return 3;
    return roll < 90 ? 4 : 5;
}

DrawRule BooksRule(float multiplier, int bookRoll)
{
    if (!MultipliersMatch(multiplier, FEATURE_CODE))
        return {Pays(multiplier)};
    // The report carries the roll, not the number of books derived from it.
    return {.accepts = Has(&BooksWinPrototypeVo::PocetKnih, BookCountFor(bookRoll)),
            .missText = "/ error: nemam prototyp s knihami random ",
            .missNumber = bookRoll};
}

DrawRule DureZuzeraRule(float multiplier)
{
    if (!MultipliersMatch(multiplier, FEATURE_CODE))
        return {AllOf(Pays(multiplier), Has(&DureZuzeraWinPrototypeVo::IsChipChance, false))};
    return {.accepts = IsPlainChipChance(), .missText = "/ error:nemam prototyp s cc nasobicom :"};
}

DrawRule LuckyRule(float multiplier)
{
    constexpr auto FEATURE = &LuckyWinPrototypeVo::IsFeature;
    // An ordinary prize must not come from a feature record, even if that record pays the same
    // multiplier.
    if (!MultipliersMatch(multiplier, FEATURE_CODE))
        return {AllOf(Pays(multiplier), Has(FEATURE, false))};
    return {.accepts = Has(FEATURE, true),
            .missText = "ERROR nemam f prototyp s feature game nasobicom :",
            .missIsOnlyLogged = true};
}

DrawRule DiruzOravidRule(float multiplier)
{
    constexpr auto LOW = &DiruzOravidWinPrototypeVo::IsFeatureLow;
    constexpr auto HIGH = &DiruzOravidWinPrototypeVo::IsFeatureHigh;
    if (MultipliersMatch(multiplier, FEATURE_CODE))
        return {.accepts = Has(LOW, true), .missText = FEATURE_MISS};
    if (MultipliersMatch(multiplier, HIGH_FEATURE_CODE))
        return {.accepts = Has(HIGH, true), .missText = FEATURE_MISS};
    return {AllOf(Pays(multiplier), Has(LOW, false), Has(HIGH, false))};
}

DrawRule TigersRule(float multiplier, bool isEyeDue)
{
    constexpr auto BONUS = &TigersWinPrototypeVo::IsBonusGame;
    // Both codes accept the same bonus records, so the stamp is what tells low from high
    // afterwards. A due tiger eye matters only for ordinary prizes.
    const bool isLow = MultipliersMatch(multiplier, FEATURE_CODE);
    if (isLow || MultipliersMatch(multiplier, HIGH_FEATURE_CODE))
        return {Has(BONUS, true), Writes(&TigersWinPrototypeVo::IsLow, isLow), FEATURE_MISS};
    return {AllOf(Pays(multiplier), Has(BONUS, false), ShowsTigerEye(isEyeDue))};
}

DrawRule HuntersRule(float multiplier)
{
    if (multiplier >= 0)
        return {Pays(multiplier)};
    // A negative number is a feature request here without being compared to a code. The picked
    // record takes that number over as its `BonusGameMultiplier`.
    return {Has(&HuntersWinPrototypeVo::IsBonusGame, true),
            Writes(&HuntersWinPrototypeVo::BonusGameMultiplier, multiplier),
            "/ error:nemam feature prototyp s danym nasobicom :"};
}

DrawRule RariDododRule(float multiplier, bool prefersFeature)
{
    const auto isRequested = [multiplier](float prize) { return MultipliersMatch(multiplier, prize); };
    // With the preference set, 20 takes a feature record stamped with 20, while 25 is no basket
    // prize and goes to `Pays`. Without the preference, 20 does so too.
    if (!prefersFeature || std::ranges::none_of(BASKET_PRIZES, isRequested))
        return {Pays(multiplier)};
    return {Has(&RariDododWinPrototypeVo::IsFeature, true),
            Writes(&RariDododWinPrototypeVo::FeatureBetWinMultiplier, multiplier), FEATURE_MISS};
}

} // namespace

DrawRule DrawRule::For(MachineId machine, float multiplier, const DrawCircumstances& circumstances)
{
    switch (machine)
    {
    case MachineId::Books: return BooksRule(multiplier, circumstances.bookRoll);
    case MachineId::DureZuzera: return DureZuzeraRule(multiplier);
    case MachineId::Lucky: return LuckyRule(multiplier);
    case MachineId::DiruzOravid: return DiruzOravidRule(multiplier);
    case MachineId::Tigers: return TigersRule(multiplier, circumstances.isEyeDue);
    case MachineId::Hunters: return HuntersRule(multiplier);
    case MachineId::RariDodod: return RariDododRule(multiplier, circumstances.prefersFeature);
    default: return {Pays(multiplier)};
    }
}

} // namespace glimmerpot
