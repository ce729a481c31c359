/*
 * Supplies the big win's settings to WinCelebrationView, which holds the behaviour: a 4-second
 * count, different sounds for count and entrance, and no coin rain.
 */
#include "app/screens/winPopup/BigWinPopupView.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BigWinPopupView);

// The base keeps these in a const member, so they stay fixed for the view's life.
BigWinPopupView::BigWinPopupView()
    : WinCelebrationView({.countSeconds = 4,
                          .countSound = &SoundModel::BigWin,
                          .entranceSound = &SoundModel::BigWinFanfare,
                          .backdropColor = 0x51005AFF,
                          .videoFactor = AllDefinitions::BIG_WIN_DOUBLE,
                          .adPosition = AdsManager::POSITION_BIG_WIN,
                          .rainsCoins = false})
{
}
} // namespace glimmerpot
