#include "game/components/FreeSpinCounter.hpp"

#include "External_Assets/Utils/TextHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(FreeSpinCounter);

namespace
{
constexpr float COUNT_TIME = 0.4f;
constexpr float SLIDE_TIME = 0.5f;
/// In the stage's units, as the feature windows' slide is: from a world height of -800 the counter would rise from
/// within a large window.
constexpr float SLIDE_START_Y = -800;
} // namespace

void FreeSpinCounter::Awake()
{
    m_restingY = GetNode().AnchoredPosition().y;
    Hide();
}

void FreeSpinCounter::SetSpins(int spins)
{
    GetNode().Require<TextHelper>("Spins").SetNumberWithAnimation(spins, COUNT_TIME);
}

void FreeSpinCounter::Show()
{
    if (GetNode().IsActive())
        return;
    GetNode().SetActive(true);
    GetNode().SetLocalY(SLIDE_START_Y);
    m_entrance = Tweens::AnchorMoveY(GetNode(), m_restingY, SLIDE_TIME);
}

void FreeSpinCounter::Hide()
{
    m_entrance.Kill();
    GetNode().SetActive(false);
}
} // namespace glimmerpot
