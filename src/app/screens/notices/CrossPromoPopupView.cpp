/*
 * Shows the active promotion, if there is one, and keeps its package name for the click that
 * accepts it. Init fills in the picture and the reward and reports the showing; Install passes the
 * stored name on, while Later just closes.
 */
#include "app/screens/notices/CrossPromoPopupView.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "app/CrossPromo.hpp"
#include "app/components/LoadExternalTexture.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(CrossPromoPopupView);

void CrossPromoPopupView::Awake()
{
    GetNode().Require<Button>("Install").SignalClick.AddListener(this, [this] { InstallAppClick(); });
    GetNode().Require<Button>("Later").SignalClick.AddListener(this, LaterClick);
}

void CrossPromoPopupView::Init(const ViewParams& initParams)
{
    // Cleared first, so that a showing without a promotion cannot accept the one from an earlier
    // showing.
    m_packageName.clear();
    if (CrossPromoAppVO* app = CrossPromo::Instance().GetActiveLocalPromo())
    {
        CrossPromo::Instance().TrackShowCross(*app);
        m_packageName = app->_PackageName;
        GetNode().Require<Text>("RewardText").SetText(StringHelper::FormatCurrency(CrossPromo::RewardOf(*app)));
        GetNode().Require<LoadExternalTexture>("Picture").SetTextureAsych(app->_LastServerPictureURL);
    }
    PopupView::Init(initParams);
}

void CrossPromoPopupView::InstallAppClick() const
{
    PlaySound(&SoundModel::ButtonClick);
    if (!m_packageName.empty())
        CrossPromo::Instance().AcceptInstall(m_packageName);
    // Accepting drops the special offer actions that were to follow this popup; Later leaves them
    // in place.
    SpecialOfferManager::Instance().CancelAllContinueActions();
    ScreenHolder::Instance().CloseLastPopup();
}

void CrossPromoPopupView::LaterClick()
{
    PlaySound(&SoundModel::ButtonClick);
    ScreenHolder::Instance().CloseLastPopup();
}
} // namespace glimmerpot
