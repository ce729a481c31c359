#include "External_Assets/Utils/Randomizer.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Time.hpp"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

namespace glimmerpot
{
namespace
{
/// Puts a new gate safely past the end of its shut phase.
constexpr double NEW_GATE_MARGIN = 0.01;

struct Gates
{
    /// In game time, by id.
    std::map<std::string, double> lastSuccess;
};

bool IsOpen(double sinceSuccess, float maxTime, float chance)
{
    if (sinceSuccess >= 2 * maxTime)
        return true;
    return sinceSuccess >= maxTime && (MathHelper::Approximately(chance, 1) || Random::Value() < chance);
}
} // namespace

bool Randomizer::SanceInTime(const std::string& id, float maxTime, float sance, bool onlyView)
{
    const double now = Time::Now();
    double& lastSuccess = PerRun<Gates>().lastSuccess.try_emplace(id, now - maxTime - NEW_GATE_MARGIN).first->second;
    const bool isOpen = IsOpen(now - lastSuccess, maxTime, sance);
    if (isOpen && !onlyView)
        lastSuccess = now;
    return isOpen;
}

void Randomizer::SanceInTimeSetExpired(const std::string& id)
{
    PerRun<Gates>().lastSuccess[id] = Time::Now();
}

bool Randomizer::IsExistSanceInTime(const std::string& id)
{
    return PerRun<Gates>().lastSuccess.contains(id);
}

void Randomizer::SanceInTimeRemove(const std::string& id)
{
    PerRun<Gates>().lastSuccess.erase(id);
}

Vec2 Randomizer::OutsideCirclePos(float circleRadius, float maxDistance)
{
    const Vec2 direction = MathHelper::VectorFromAngle(Random::Range(0.0f, 360.0f));
    return direction * Random::Range(circleRadius, maxDistance);
}

std::size_t Randomizer::WeightedIndex(std::span<const double> shares)
{
    const double sum = std::nearbyint(std::accumulate(shares.begin(), shares.end(), 0.0) * 100) / 100;
    if (sum != 1)
        throw std::invalid_argument(fmt::format("Sum of Probabilities isn`t 1 != {}", sum));

    // A draw can fall into the gap that rounding leaves under 1. It is then drawn again, so that an item without
    // a share is never chosen.
    for (;;)
    {
        double rest = Random::Value();
        for (std::size_t index = 0; index < shares.size(); rest -= shares[index++])
            if (shares[index] > 0 && rest <= shares[index])
                return index;
    }
}
} // namespace glimmerpot
