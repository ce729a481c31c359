#pragma once

#include <functional>
#include <vector>

namespace glimmerpot
{
/// Repeated measurements of one quantity.
class Samples
{
public:
    /// The milliseconds that one call takes.
    static double Time(const std::function<void()>& work);
    /// Those of `count` calls, after a few that warm the caches.
    static Samples TimeEach(int count, const std::function<void()>& work);

    void Add(double value) { m_values.push_back(value); }
    /// The value that the share `share` of the samples does not exceed; 0 without samples.
    double Quantile(double share) const;
    double Median() const { return Quantile(0.5); }

private:
    std::vector<double> m_values;
};
} // namespace glimmerpot
