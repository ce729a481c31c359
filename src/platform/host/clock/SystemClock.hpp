/*
 * Supplies the current date and the seconds elapsed since the clock was constructed.
 */
#pragma once

#include "platform/scene/IClock.hpp"

namespace glimmerpot
{
/// The machine's own clocks.
class SystemClock final : public IClock
{
public:
    SystemClock();

    double RealSeconds() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

private:
    // Seconds since boot at construction, which RealSeconds subtracts.
    double m_launch;
};
} // namespace glimmerpot
