/*
 * Sets up the lobby in two stages. Awake finds the scroller, binds the credits button and
 * announces the start to the tutorial and then to the special offers. Init passes its parameters
 * on to the scroller, takes over the top bar and starts the music; it uses the scroller that Awake
 * found, so Awake must have run.
 */
#include "app/screens/mainMenu/MainMenuScreenView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/slotGamesScroller/SlotGamesScroller.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "app/tutorial/TutorialController.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MainMenuScreenView);

void MainMenuScreenView::Awake()
{
    _SlotGamesScroller = GetNode().Require<SlotGamesScroller>("SlotGamesScroller");
    BindButton(*this, "CreditsButton", "ShowCreditsPopUp", [] { ScreenHolder::Instance().ShowScreen("CreditsPopup"); });
    if (TutorialController* tutorial = TutorialController::Find())
        tutorial->ActionStartApplication();
    SpecialOfferManager::Instance().ActionStartApplication();
}

void MainMenuScreenView::Init(const ViewParams& initParams)
{
    ScreenView::Init(initParams);
    InitListaTop();
    _SlotGamesScroller->Init(initParams);
    PlayMusic(&SoundModel::SoundtrackOutgame);
}

void MainMenuScreenView::InitListaTop()
{
    // The bar comes from ScreenHolder, not from this screen, so each Init moves it here and sets
    // the menu skin again.
    ListaTopScript& topBar = ScreenHolder::Instance().GetListTop();
    topBar.MoveTo(GetNode());
    topBar.SetSkinMenu();
}
} // namespace glimmerpot
