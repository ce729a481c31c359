#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
/// The box over the plus button that announces a newly unlocked bet for a while.
class InfoBoxBetPlusScript : public Component
{
public:
    void ShowNewBetUnlocked();
    void HideNewBetUnlocked();

private:
    Tween m_timeout;
};
} // namespace glimmerpot
