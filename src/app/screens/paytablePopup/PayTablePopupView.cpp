/*
 * Opens the paytable of the selected machine in a panel that slides in from above. Awake finds the
 * panel, Init loads the table into it and has it filled through IPayTable, and FadeIn moves the
 * panel with whatever it holds.
 */
#include "app/screens/paytablePopup/PayTablePopupView.hpp"

#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/paytablePopup/IPayTable.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayTablePopupView);

namespace
{
constexpr float SLIDE_HEIGHT = 800;
constexpr float SLIDE_TIME = 0.4f;
} // namespace

void PayTablePopupView::Awake()
{
    Panel = &GetNode().Require("Panel");
    BindButton(*this, "Close", "OnBackButtonClicked", Exit);
}

void PayTablePopupView::Init(const ViewParams&)
{
    // A table left from an earlier Init goes first, or two would lie in the panel.
    DestroyTable();
    const SlotsDefinition* slot = LevelScreenView::Instance()._CurrentSlotsDefinition;
    PayTable = slot ? LoadResourcesCache::Instance().LoadAndInit(slot->_PayTablePrefabId, *Panel) : nullptr;
    // With no slot selected, or no table loaded, the popup still opens, with no table in it.
    if (!PayTable)
        return;
    PayTable->SetAsFirstSibling();
    PayTable->RequireComponent<IPayTable>().Init();
}

void PayTablePopupView::FadeIn()
{
    // A slide still under way would go on moving the panel against the new one, which starts at
    // 800 and takes 0.4 seconds to reach 0.
    Tweens::Kill(*Panel);
    Panel->SetLocalY(SLIDE_HEIGHT);
    Tweens::LocalMoveY(*Panel, 0, SLIDE_TIME).SetEase(Ease::Linear);
}

void PayTablePopupView::FadeOut()
{
    DestroyTable();
    ScreenView::FadeOut();
}

void PayTablePopupView::NavigationBackClicked()
{
    // Reports the same handler name as the "Close" button, so both ways out are reported alike.
    ReportClick(*this, "OnBackButtonClicked");
    Exit();
}

void PayTablePopupView::Exit()
{
    ScreenHolder::Instance().CloseLastPopup();
}

void PayTablePopupView::DestroyTable()
{
    if (PayTable)
        PayTable->Destroy();
}
} // namespace glimmerpot
