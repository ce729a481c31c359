#pragma once

#include "game/common/PrototypeFilter.hpp"

#include <functional>
#include <string_view>

namespace glimmerpot
{

/// What decides, beside the multiplier, which records a request may take.
struct DrawCircumstances
{
    /// Books: a number from 0 to 99 that picks the number of books of a feature.
    int bookRoll = 0;
    /// Tigers: this spin is to show the tiger eye.
    bool isEyeDue = false;
    /// RariDodod: a prize of the basket game is to be paid through that game.
    bool prefersFeature = false;
};

/// Which winning records answer a request for a multiplier or a feature code.
struct DrawRule
{
    static constexpr std::string_view GENERIC_MISS = "/ error:nemam prototyp s danym nasobicom :";

    static DrawRule For(MachineId machine, float multiplier, const DrawCircumstances& circumstances);

    PrototypeFilter accepts;
    /// Writes into the picked record what the feature needs to know of the request. Empty for most rules.
    std::function<void(WinPrototypeVo&)> stamp = nullptr;
    /// The start of the report when no record is accepted, and the number that follows it.
    std::string_view missText = GENERIC_MISS;
    std::optional<int> missNumber = std::nullopt;
    /// The miss goes to the log instead of the error reporter.
    bool missIsOnlyLogged = false;
};

} // namespace glimmerpot
