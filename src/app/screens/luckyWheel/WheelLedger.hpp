#pragma once

#include "app/model/user/WheelSpinVO.hpp"

#include <functional>

namespace glimmerpot
{
/// Keeps the profile's one uncollected wheel spin, from the moment it is earned or bought until its prize is paid.
///
/// Each step is on the disk before the player sees it, and does nothing when it is repeated. So wherever the game is
/// killed, the wheel is simply shown again: it turns to the same segment, and pays once.
class WheelLedger
{
public:
    WheelLedger() = delete;

    static std::string_view PopupIdOf(WheelType type);
    /// A spin with the prizes that it would have now.
    static WheelSpinVO Quote(WheelType type, const std::string& gameProductId);

    /// Null when nothing is owed. Do not keep it: sign-in can replace the profile.
    static const WheelSpinVO* Owed();
    /// Replaces what is owed, so wait until nothing is. The caller saves, together with what the spin cost.
    static void Owe(WheelSpinVO spin);
    static void OweFreeSpin();

    /// The segment id that the spin wins, drawn at the first call. Every wheel, the deal of fun too, has the lucky
    /// wheel's odds for the player's `SpinCollected`, so a first spin wins one of the three best segments whichever
    /// wheel it is on. The deal-of-fun table gives only that wheel's prizes and their order.
    static int Draw();
    /// The wheel has stopped: raises `SpinCollected`.
    static void Count();
    /// Runs `pay`, which credits the prize of `credits` coins, and ends the spin in the same write. A bought spin's
    /// prize is noted on the purchase, so that the purchase keeps its coins wherever the profile goes.
    static void Settle(std::int64_t credits, const std::function<void()>& pay);
};
} // namespace glimmerpot
