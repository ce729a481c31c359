#pragma once

#include "platform/scene/IClock.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
/// Clocks that move only with the engine's frames, so that a run can be repeated exactly. The time zone is UTC.
class VirtualClock final : public IClock
{
public:
    /// Noon on 1 January 2026.
    static constexpr DateTime DEFAULT_START{1'767'268'800'000'000};

    explicit VirtualClock(DateTime start = DEFAULT_START) : m_start(start) {}

    double RealSeconds() const override { return Time::Unscaled() + m_skipped; }
    DateTime UtcNow() const override { return m_start.AddSeconds(RealSeconds()); }
    DateTime LocalNow() const override { return UtcNow(); }

    /// Lets time pass without a frame, as when the device sleeps.
    void Skip(double seconds) { m_skipped += seconds; }

private:
    DateTime m_start;
    double m_skipped = 0;
};
} // namespace glimmerpot
