#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <map>
#include <vector>

namespace glimmerpot
{

/// Decides which generated records join one machine's lists, and keeps each class of them within its cap.
class Collector
{
public:
    /// The cap for each wanted multiplier and for a feature.
    static constexpr int _maxPocetJednehoMultiplieru = 300;
    /// The cap for each number of books or scatters on Books and Lucky.
    static constexpr int MOST_PER_SCATTER_COUNT = 50;
    static constexpr std::size_t MOST_LOSSES = 2000;
    static constexpr std::size_t MOST_LUCKY_LOSSES = 1000;

    /// What the lists hold already counts towards the caps. Nothing else may add to them while this lives.
    Collector(MachineId machine, PrototypeLists& lists);

    /// Appends a record of the machine's class to its list, or drops it. Returns whether it was kept.
    bool AddPrototype(std::shared_ptr<WinPrototypeVo> record);

private:
    /// How a winning record stands to the machine's capped feature.
    struct Feature
    {
        bool isFeature = false;
        /// Records of one size share a cap: the number of books or scatters, elsewhere 1 for the feature.
        int size = 0;
    };

    Feature FeatureOf(const WinPrototypeVo& record) const;
    /// The machine's filter: whether the record may join its list.
    bool DecideAddPrototype(const WinPrototypeVo& record);
    bool HasRoomForFeature(const WinPrototypeVo& record, int size);
    void Count(const WinPrototypeVo& win);

    /// The counter of the wanted multiplier that the record's own matches; null if it matches none.
    int* MultiplierCounter(const WinPrototypeVo& win);

    MachineId m_machine;
    PrototypeLists& m_lists;
    /// By place in the wanted list.
    std::vector<int> m_multiplierCounts;
    std::map<int, int> m_featureCounts;
};

} // namespace glimmerpot
