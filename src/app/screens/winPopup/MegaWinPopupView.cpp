/*
 * Supplies the mega win's settings to WinCelebrationView: a 6-second count, one sound for both
 * count and entrance, and coin rain once the count ends.
 */
#include "app/screens/winPopup/MegaWinPopupView.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MegaWinPopupView);

// Designated initialisers must follow the order of Kind's fields.
MegaWinPopupView::MegaWinPopupView()
    : WinCelebrationView({.countSeconds = 6,
                          .countSound = &SoundModel::MegaWin,
                          .entranceSound = &SoundModel::MegaWin,
                          .backdropColor = 0x401A0CFF,
                          .videoFactor = AllDefinitions::MEGA_WIN_DOUBLE,
                          .adPosition = AdsManager::POSITION_MEGA_WIN,
                          .rainsCoins = true})
{
}
} // namespace glimmerpot
