#include "platform/host/clock/SystemClock.hpp"

#include <chrono>
#include <ctime>

namespace glimmerpot
{
namespace
{
/// Unlike the standard steady clock this one counts the time that the machine sleeps, as the bonus timers must.
double SecondsSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
} // namespace

SystemClock::SystemClock() : m_launch(SecondsSinceBoot()) {}

double SystemClock::RealSeconds() const
{
    return SecondsSinceBoot() - m_launch;
}

DateTime SystemClock::UtcNow() const
{
    using namespace std::chrono;
    return {duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()};
}

DateTime SystemClock::LocalNow() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}
} // namespace glimmerpot
