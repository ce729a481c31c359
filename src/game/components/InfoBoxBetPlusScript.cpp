/*
 * Shows the box's node and hides it again ten seconds later, unless it is hidden sooner.
 */
#include "game/components/InfoBoxBetPlusScript.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(InfoBoxBetPlusScript);

void InfoBoxBetPlusScript::ShowNewBetUnlocked()
{
    constexpr float SHOWN_SECONDS = 10;
    GetNode().SetActive(true);
    // A second call while the box is up starts the ten seconds anew.
    m_timeout.Kill();
    m_timeout = Tweens::Delay(*this, SHOWN_SECONDS, [this] { HideNewBetUnlocked(); });
}

void InfoBoxBetPlusScript::HideNewBetUnlocked()
{
    GetNode().SetActive(false);
}
} // namespace glimmerpot
