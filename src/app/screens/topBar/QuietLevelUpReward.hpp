#pragma once

#include "platform/scene/Component.hpp"
#include <cstdint>

namespace glimmerpot
{
/// The card that slides out under the level bar with the reward of a level-up that gets no popup, and pays it.
class QuietLevelUpReward : public Component
{
public:
    /// The coins are credited once, when the card has arrived. A reward shown before that adds to them.
    void Show(std::int64_t reward);

private:
    void OnApplicationQuit() override;
    void Pay();

    std::int64_t m_owed = 0;
};
} // namespace glimmerpot
