/*
 * Times calls on a steady clock and reads quantiles from the collected values. TimeEach discards
 * its warm-up calls, so the work runs five times more often than `count` says.
 */
#include "tools/bench/Samples.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr int WARM_UP_CALLS = 5;
} // namespace

double Samples::Time(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Samples Samples::TimeEach(int count, const std::function<void()>& work)
{
    for (int call = 0; call < WARM_UP_CALLS; ++call)
        work();
    Samples samples;
    for (int call = 0; call < count; ++call)
        samples.Add(Time(work));
    return samples;
}

// Takes the nearest sample without interpolating: of four values, the median is index lround(1.5)
// = 2, the third smallest. The share must lie between 0 and 1, or the index leaves the vector.
double Samples::Quantile(double share) const
{
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}
} // namespace glimmerpot
