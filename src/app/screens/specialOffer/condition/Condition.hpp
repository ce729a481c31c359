#pragma once

#include "app/screens/specialOffer/condition/FilterCondition.hpp"

#include <limits>
#include <optional>

namespace glimmerpot
{
/// Sessions, showings, cool-downs and chance.
struct ConditionBasic
{
    int _SessionMaxImpresion = std::numeric_limits<int>::max(); ///< Showings allowed per run.
    int _SessionEnabled = 1;                                    ///< The first session in which the offer may show.
    float _SessionTimeSaveZone = 0;                             ///< A pause in game seconds within one run; 0 for none.
    int _SessionTimeGroupId = 0;
    float _TimeSaveZone = 0; ///< A cool-down in real seconds that survives restarts; 0 for none.
    float _TimeGroupId = 0;  ///< Offers of one group share their cool-down.
    float _SanceToShow = 1;
};

/// The number of purchases: at least _Bought of them (PREREQUISITE), or fewer (LIMIT).
struct ConditionProduct
{
    enum class ConditionType
    {
        PREREQUISITE,
        LIMIT
    };

    int _Bought = 0;
    bool _OnlySession = false;
    ConditionType _CondtionType = ConditionType::PREREQUISITE;
    std::optional<PurchaseFilter> _Filter{};
};

/// A best deal fits the best balance reached.
struct ConditionBestDeal
{
    int _ClearImpresion = 0; ///< After this many showings the best balance starts again.
};

struct ConditionPiggyFull
{
};

/// The place in the hourly-bonus cycle, within a range of wheel spins collected.
struct ConditionLuckyWheelPointer
{
    std::vector<int> _Pointer;
    int _PrerequisiteSpinCollected = 0;
    int _LimitSpinCollected = std::numeric_limits<int>::max();
};

struct ConditionCrossPromo
{
};

struct ConditionPlayer
{
    enum class Compare
    {
        GREAT,
        LESS,
        EQUALS,
        GREAT_EQ,
        LESS_EQ
    };

    int _Level = 0;
    Compare _Compare = Compare::GREAT;
};

/// One test that an offer must pass. The kinds stand in the order in which they are tested,
/// which matters because some tests draw a chance or prepare records.
using Condition = std::variant<ConditionBasic, ConditionProduct, ConditionBestDeal, ConditionPiggyFull,
                               ConditionLuckyWheelPointer, ConditionCrossPromo, ConditionPlayer>;

/// The conditions of one kind, in list order.
template <class Kind>
std::vector<Kind> GetConditions(const std::vector<Condition>& conditions)
{
    std::vector<Kind> found;
    for (const Condition& condition : conditions)
    {
        if (const Kind* match = std::get_if<Kind>(&condition))
            found.push_back(*match);
    }
    return found;
}
} // namespace glimmerpot
