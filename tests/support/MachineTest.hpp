#pragma once

#include "app/model/ProfileHelper.hpp"
#include "game/components/SlotMachine.hpp"
#include "platform/scene/Node.hpp"
#include "tests/support/GameTest.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
/// The whole game with a machine open, for a rich player who is far from the next level and from any scripted win.
class MachineTest : public GameTest
{
protected:
    void Open(std::string_view machine);
    /// Forces the next paid spin ("5", "feature"), taps Spin and runs until the reels have stopped.
    void SpinTo(std::string_view outcome);
    /// Forces the next paid spin and plays it to its very end. Returns the driver's line for it.
    Answer Play(std::string_view outcome);
    /// Plays the spin under way and its feature until they have paid, by hand unless autoplay is on, and returns what
    /// they paid. `onScreen` sees each screen that the reels come to rest on. Fails if the buttons unlock meanwhile.
    std::int64_t PlayToPayOut(const std::function<void(const SymbolGrid&)>& onScreen);
    /// Plays on until the reels have come to rest `screens` times, and tells each screen to `onScreen`. Returns false
    /// if the machine was at rest before that.
    bool PlayScreens(int screens, const std::function<void(const SymbolGrid&)>& onScreen);
    /// Whether the buttons that change the bet or leave the machine are all out of reach.
    static bool AreButtonsLocked();

    static SlotMachine& Machine() { return dynamic_cast<SlotMachine&>(LevelEngine::Instance()); }
    static std::int64_t Bet() { return Machine()._bet; }
    static std::int64_t Balance() { return ProfileHelper::GetSoftCurrency(); }
};
} // namespace glimmerpot
