#pragma once

#include <initializer_list>
#include <string_view>

/// The popups that have to end in their own way, because they pay something or let the machine go on. Nothing that
/// closes all popups, such as a reward's Claim, may open above one.
namespace glimmerpot::PrizePopups
{
/// Whether one other than `ignored` is open, or may be about to follow the one that has just closed.
bool IsPrizeAtStake(std::initializer_list<std::string_view> ignored = {});

/// Held while a prize popup closes every popup to open the one that follows it, so that nothing that waits for the
/// popups to close slips in between.
class HandOver
{
public:
    HandOver();
    ~HandOver();
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;
};
} // namespace glimmerpot::PrizePopups
