/*
 * Remembers the level node current at construction and calls one completion method on its
 * ILevelEngine, at once or after an interstitial.
 */
#include "app/screens/winPopup/MachineHandBack.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/ILevelEngine.hpp"

namespace glimmerpot
{
MachineHandBack::MachineHandBack(Completion completion)
    : m_completion(completion), m_level(LevelScreenView::Instance()._currentLevel)
{
}

void MachineHandBack::RunAfterAd(const char* adPosition) const
{
    // The callback holds a copy, so this object may be a temporary. Run looks the machine up
    // again, as it may go during the ad.
    if (adPosition && Machine())
        AdsManager::Instance().Interstitial().Show(adPosition, [*this](bool) { Run(); });
    else
        Run();
}

ILevelEngine* MachineHandBack::Machine() const
{
    return m_level && !m_level->IsBeingDestroyed() ? m_level->GetComponent<ILevelEngine>() : nullptr;
}

void MachineHandBack::Run() const
{
    if (ILevelEngine* machine = Machine())
        (machine->*m_completion)();
}
} // namespace glimmerpot
