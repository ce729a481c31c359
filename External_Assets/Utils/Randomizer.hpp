#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Random.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimmerpot
{
/// A value and its share of 1.
template <class T>
struct ProbabilityItem
{
    T Value{};
    double Probability = 0;
};

/// Random choices from the run's seeded source. A pick from an empty list is a caller's mistake and throws.
class Randomizer
{
public:
    Randomizer() = delete;

    /// A gate over game time. After a success it is shut for `maxTime`, then opens by `sance` for another `maxTime`,
    /// then stands open. A new id starts in the middle phase. With `onlyView` a success is not recorded.
    static bool SanceInTime(const std::string& id, float maxTime, float sance, bool onlyView);
    /// Shuts the gate as a success would.
    static void SanceInTimeSetExpired(const std::string& id);
    static bool IsExistSanceInTime(const std::string& id);
    static void SanceInTimeRemove(const std::string& id);

    /// Throws `std::invalid_argument` unless the probabilities add up to 1, to two decimals, which an empty list
    /// (sum 0) never does.
    template <class T>
    static ProbabilityItem<T> RandomWithProbability(const std::vector<ProbabilityItem<T>>& items)
    {
        std::vector<double> shares;
        for (const ProbabilityItem<T>& item : items)
            shares.push_back(item.Probability);
        return items[WeightedIndex(shares)];
    }

    template <class List>
    static void ShuffleList(List& list)
    {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i)
            std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(i, count));
    }

    /// Throws `std::out_of_range` for an empty list.
    template <class List>
    static auto RandomFromArray(const List& list) -> std::remove_cvref_t<decltype(list[0])>
    {
        if (std::empty(list))
            throw std::out_of_range("Randomizer/RandomFromArray/ error: no element to choose from");
        return list[Random::Range(0, static_cast<int>(std::size(list)))];
    }

    template <class T, class... More>
    static T RandomObject(T first, More... more)
    {
        return RandomFromArray(std::array<T, 1 + sizeof...(More)>{first, more...});
    }

    /// An offset in any direction, between the two distances.
    static Vec2 OutsideCirclePos(float circleRadius, float maxDistance);

private:
    static std::size_t WeightedIndex(std::span<const double> shares);
};
} // namespace glimmerpot
