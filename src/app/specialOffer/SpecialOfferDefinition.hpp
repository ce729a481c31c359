#pragma once

#include "app/screens/specialOffer/condition/Condition.hpp"

namespace glimmerpot
{
/// An offer: its popup, and when it may be shown.
struct SpecialOfferDefinition
{
    /// Holds when every condition in it holds.
    using Alternative = std::vector<Condition>;

    std::string _SpecialOfferId;
    std::vector<Alternative> _Condition; ///< Tried in order; one that holds is enough.
    std::string _ScreenId;
    float _TimeDuration = 0;      ///< Seconds the offer runs once shown; 0 when it is not time-limited.
    bool _ContinueAction = false; ///< It may still be tried after another offer's popup has closed.
};
} // namespace glimmerpot
