#pragma once

#include <functional>

namespace glimmerpot
{
class Driver;
class Node;

/// A player who does only what lets the game go on: collects, closes popups with their plain reward and makes the
/// choices that a feature asks for. It never pays for a spin, gambles, buys or watches a video.
class PlainPlayer
{
public:
    explicit PlainPlayer(Driver& driver) : m_driver(driver) {}

    /// Plays on until the condition holds. A game that does not get there is a `DriverError`.
    void PlayUntil(const std::function<bool()>& isDone);
    /// Ends autoplay, and plays on until no popup is open and the machine, if one runs, is ready for a paid spin.
    void Settle();

private:
    void Act();
    void LeavePopup();
    bool TapFirst(const std::function<bool(const Node&)>& accepts);

    Driver& m_driver;
    int m_backPresses = 0;
};
} // namespace glimmerpot
