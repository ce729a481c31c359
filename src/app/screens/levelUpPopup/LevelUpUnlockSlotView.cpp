/*
 * Shows one icon for each unlocked machine and leads the player back to the running machine or on
 * to a new one. Init stores the list that ShowIcons draws and PlayGameButtonClick later reads.
 * Closing tells the running machine to go on, whereas trying a new one leaves it.
 */
#include "app/screens/levelUpPopup/LevelUpUnlockSlotView.hpp"

#include "External_Assets/Utils/layout/AlignFormater.hpp"
#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/LevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelUpUnlockSlotView);

void LevelUpUnlockSlotView::Awake()
{
    GetNode().Require<Button>("CloseButton").SignalClick.AddListener(this, [this] { CloseButtonClick(); });
    BindButton(*this, "TryItButton", "PlayGameButtonClick", [this] { PlayGameButtonClick(); });
}

void LevelUpUnlockSlotView::Init(const ViewParams& initParams)
{
    ScreenView::Init({});
    // Without the parameter the list is empty: no icon shows, and the try button leads to the
    // lobby.
    m_Definitions = ParamOr(initParams, 0, std::vector<SlotsDefinition*>());
    ShowIcons();
    // A player who left the level-up early may have spun again, and changing machines would forfeit that spin.
    const LevelEngine* machine = LevelEngine::Find();
    GetNode().Require<Button>("TryItButton").SetInteractable(!machine || machine->IsAtRest());
}

void LevelUpUnlockSlotView::ShowIcons()
{
    auto& row = GetNode().Require<AlignFormater>("Icons");
    Node& icons = row.GetNode();
    const auto count = static_cast<int>(m_Definitions.size());
    // Icons are added but not removed, so that the view can be shown again: one machine after
    // three leaves two icons hidden.
    while (icons.ChildCount() < count)
        Templates::Instantiate("Prefabs/UnlockedSlotIcon", icons);
    for (int i = 0; i < icons.ChildCount(); ++i)
        icons.Child(i).SetActive(i < count);
    for (int i = 0; i < count; ++i)
        icons.Child(i).Require<Image>("Icon").SetSprite(
            LoadResourcesCache::Instance().Load(m_Definitions[i]->_SpriteUnlockedIconUrl));
    // The row is arranged last, once the right icons are active and have their sprites.
    row.AutoSelect();
    row.RefreshPosition();
}

void LevelUpUnlockSlotView::CloseButtonClick()
{
    ReportClick(*this, "CloseButtonClick");
    ScreenHolder::Instance().CloseAllPopups();
    // The popup can be open with no machine running, and then there is nothing to resume.
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->LevelUpUnlockSlotComplete();
}

void LevelUpUnlockSlotView::PlayGameButtonClick()
{
    ScreenHolder& navigator = ScreenHolder::Instance();
    navigator.CloseLastPopup(true);
    // A single machine opens directly. With several, the player chooses in the lobby.
    if (m_Definitions.size() == 1)
    {
        navigator.CloseAllPopups();
        LevelScreenView::Open(*m_Definitions.front());
    }
    else
        navigator.ShowScreen(ScreenHolder::LOBBY_ID);
    AnalyticsWrapper::TrackSpinEnd("unlock_new_slot");
}
} // namespace glimmerpot
