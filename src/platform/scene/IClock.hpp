#pragma once

#include "platform/core/DateTime.hpp"

namespace glimmerpot
{
/// The device's clocks.
class IClock
{
public:
    virtual ~IClock() = default;

    /// Since the game was launched. Never goes back.
    virtual double RealSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};
} // namespace glimmerpot
