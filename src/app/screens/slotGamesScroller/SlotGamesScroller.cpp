/*
 * Builds the lobby's grid of machine tiles and answers taps on them. OpenCategory is the way in:
 * it saves the old category's scroll position, hides the tiles, lays the catalogue out again and
 * then redraws each tile. Tiles are never destroyed here but move between the visible list and a
 * cache, from which TakeTile fetches them by slot id before it makes a new one. Sizes and places
 * come from TileGrid, in the order given by the definitions.
 */
#include "app/screens/slotGamesScroller/SlotGamesScroller.hpp"

#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "app/screens/slotGamesScroller/SlotGameItem.hpp"
#include "app/screens/slotGamesScroller/TileGrid.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/ScrollView.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glimmerpot
{
REGISTER_COMPONENT(SlotGamesScroller);

namespace
{
// A type that is neither big nor mega gets the normal tile, even an unknown one, for which
// TileGrid reserves no cell.
std::string_view GetTypePredab(std::string_view type)
{
    if (type == SlotsDefinition::TYPE_BIG)
        return "Prefabs/SlotGameItem";
    return type == SlotsDefinition::TYPE_MEGA ? "Prefabs/SlotGameItemMega" : "Prefabs/SlotGameItemNormal";
}

SlotGameItem* FindTile(const std::vector<Handle<SlotGameItem>>& tiles, std::string_view slotId)
{
    const auto found = std::ranges::find(tiles, slotId, &SlotGameItem::_SlotId);
    return found == tiles.end() ? nullptr : found->Get();
}
} // namespace

void SlotGamesScroller::Awake()
{
    _ScrollContainer = GetNode().Require("ScrollContainer");
    // Signing in can bring another level while the lobby is up.
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(this, [this] {
        if (IsRunning())
            RedrawItems();
    });
}

void SlotGamesScroller::Init(const ViewParams& initParams)
{
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so such a parameter counts as no slot.
    const auto* slotId = initParams.empty() ? nullptr : std::any_cast<std::string>(&initParams.front());
    m_selectSlot = slotId ? *slotId : "";
    OpenCategory(CATEGORY_ALL, "");
}

void SlotGamesScroller::OpenCategory(const std::string& category, const std::string& selectSlotId)
{
    // Opening the same category with the same id again only redraws the tiles, so the player's
    // scroll position stays as it is.
    if (category != m_CurrentCategory || selectSlotId != m_SelectSlotId)
    {
        // This must come before m_CurrentCategory changes and before DrawView moves the container,
        // or the position would be lost or filed under the wrong category.
        m_lastPosition[m_CurrentCategory] = _ScrollContainer->AnchoredPosition();
        m_CurrentCategory = category;
        m_SelectSlotId = selectSlotId;
        // The old tiles have to be in the cache before DrawView looks for them there; otherwise it
        // would make a second set.
        ClearView();
        DrawView(SlotsFactory::GetDefinitions());
        // This comes after DrawView, which places the tiles and restores the saved position that a
        // found slot overrides.
        SelectSlot(selectSlotId);
    }
    RedrawItems();
}

void SlotGamesScroller::RedrawItems()
{
    for (const auto& tile : m_SlotGamesView)
        tile->Redraw();
}

void SlotGamesScroller::SelectSlot(const std::string& selectSlotId)
{
    // The container moves left by the tile's own offset, scaled: a tile at x 570 with a content
    // scale of 0.5 gives -285. An id without a tile leaves the position alone.
    if (const SlotGameItem* tile = FindTile(m_SlotGamesView, selectSlotId))
        _ScrollContainer->SetAnchoredPosition(
            {-tile->GetNode().LocalPosition().x * GetNode().Require<ScrollView>("ScrollRect").ContentScale(), 0});
}

void SlotGamesScroller::ClearView()
{
    for (const auto& tile : std::exchange(m_SlotGamesView, {}))
        m_CachcedCityShopItemsView.emplace_back(tile)->GetNode().SetActive(false);
}

void SlotGamesScroller::DrawView(std::vector<SlotsDefinition*> defs)
{
    // The list was passed by value, so sorting it does not disturb the caller's. Definitions of
    // equal ordering keep their catalogue order.
    std::ranges::stable_sort(defs, {}, &SlotsDefinition::_Ordering);
    TileGrid grid;
    for (SlotsDefinition* definition : defs)
    {
        Node& tile = m_SlotGamesView.emplace_back(TakeTile(*definition))->GetNode();
        tile.SetAnchoredPosition(grid.Place(definition->_Type));
        tile.SetActive(true);
    }
    _ScrollContainer->SetSize(grid.ContentSize());
    // A category opened for the first time has no entry yet and gets one at the origin.
    _ScrollContainer->SetAnchoredPosition(m_lastPosition.try_emplace(m_CurrentCategory, 0, 0).first->second);
}

SlotGameItem& SlotGamesScroller::TakeTile(SlotsDefinition& definition)
{
    SlotGameItem* cached = FindTile(m_CachcedCityShopItemsView, definition._SlotId);
    std::erase(m_CachcedCityShopItemsView, Handle(cached));
    return cached ? *cached : CreateTile(definition);
}

SlotGameItem& SlotGamesScroller::CreateTile(SlotsDefinition& definition)
{
    auto& tile =
        Templates::Instantiate(GetTypePredab(definition._Type), *_ScrollContainer).RequireComponent<SlotGameItem>();
    tile.SetDefinition(definition);
    // Both listeners keep a reference to the definition, and the tile is reused for as long as the
    // scroller keeps it, so the definition must live at least that long.
    tile._PlayButton->CLICK.AddListener(this, [this, &definition] { ItemPlayButtonClick(definition); });
    tile._MoreInfoButton->CLICK.AddListener(this, [this, &definition] { ItemInfoButtonClick(definition); });
    return tile;
}

void SlotGamesScroller::ItemPlayButtonClick(SlotsDefinition& definition)
{
    ReportClick(*this, "ItemPlayButtonClick");
    ScreenHolder& screens = ScreenHolder::Instance();
    const int level = definition._LevelNeed;
    // The needed level itself is enough: for a machine of level 10, a player at 9 gets the popup
    // and one at 10 goes in.
    if (ProfileHelper::GetPlayerLevel() < level)
        return screens.ShowScreen("NeedLevelPopup", {level, fmt::format("You need Level {}.\n Keep playing!", level)});
    screens.CloseLastPopup();
    LevelScreenView::Open(definition);
}

void SlotGamesScroller::ItemInfoButtonClick(SlotsDefinition& definition)
{
    // The machine is set before the popup is shown, so that it is already current when the pay
    // table opens.
    LevelScreenView::Instance()._CurrentSlotsDefinition = &definition;
    ScreenHolder::Instance().ShowScreen("PayTablePopup");
    ReportClick(*this, "ItemInfoButtonClick");
}
} // namespace glimmerpot
