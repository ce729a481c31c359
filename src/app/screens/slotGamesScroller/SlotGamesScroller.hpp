#pragma once

#include "app/screens/IScreenView.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include <map>
#include <string>

namespace glimmerpot
{
class SlotGameItem;
struct SlotsDefinition;

/// The scrolling grid of machine tiles. Tiles are made once and only redrawn afterwards.
class SlotGamesScroller : public Component
{
public:
    static constexpr const char* CATEGORY_ALL = "all";
    static constexpr const char* CATEGORY_JACKPOT = "jackpot";
    static constexpr const char* CATEGORY_FEATURED = "featured";

    /// A first parameter that is a string is kept as the selected slot.
    void Init(const ViewParams& initParams);
    const std::string& GetSelectedSlot() const { return m_selectSlot; }

    /// Every category holds the whole catalogue, but each keeps its own scroll position.
    void OpenCategory(const std::string& category, const std::string& selectSlotId);
    /// Brings that machine's tile to the left edge.
    void SelectSlot(const std::string& selectSlotId);

private:
    using Tiles = std::vector<Handle<SlotGameItem>>;

    void Awake() override;
    void OnEnable() override { RedrawItems(); }
    void RedrawItems();
    void ClearView();
    void DrawView(std::vector<SlotsDefinition*> defs);
    SlotGameItem& TakeTile(SlotsDefinition& definition);
    SlotGameItem& CreateTile(SlotsDefinition& definition);
    void ItemPlayButtonClick(SlotsDefinition& definition);
    void ItemInfoButtonClick(SlotsDefinition& definition);

    Tiles m_SlotGamesView;
    /// Taken out of the grid, for reuse.
    Tiles m_CachcedCityShopItemsView;
    std::string m_selectSlot;
    Handle<Node> _ScrollContainer;
    std::string m_CurrentCategory;
    std::string m_SelectSlotId;
    std::map<std::string, Vec2> m_lastPosition;
};
} // namespace glimmerpot
