/*
 * Shows one slot machine as an item with its icon, title and lock. SetDefinition binds the item to
 * a machine and writes what does not change; Redraw works out the locked and new marks from the
 * player's level and spins, and can be repeated as those change. SetDefinition must come first,
 * since Redraw reads the definition through the stored pointer.
 */
#include "app/screens/slotGamesScroller/SlotGameItem.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/SlotsStatsVO.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsFactory.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SlotGameItem);

namespace
{
// The defaults are the look that an unlocked icon goes back to.
struct Shade
{
    Color color;
    float grey = 0;
    float hue = 0;
    float brightness = 0;
    float brightnessMultiply = 0;
};

constexpr Shade LOCKED_SHADE{{0x0F / 255.0f, 0x21 / 255.0f, 0x54 / 255.0f, 1}, 1, -0.09f, -0.042f, 1};
} // namespace

void SlotGameItem::Awake()
{
    _PlayButton = GetNode().Require<SaveMouseDown>("PlayButton");
    _MoreInfoButton = GetNode().Require<SaveMouseDown>("MoreInfoButton");
}

void SlotGameItem::SetDefinition(const SlotsDefinition& def)
{
    // Only the address is kept, so the definition must outlive this item.
    m_Definition = &def;
    _SlotId = def._SlotId;
    GetNode().Require<Image>("Icon").SetSprite(LoadResourcesCache::Instance().Load(def._SpriteIconURL));
    GetNode().Require<Text>("TittleText").SetText(def._Tittle);
    // The nodes take the machine's name, with "Info" added for the second button, which tells the
    // buttons of different items apart.
    _PlayButton->GetNode().SetName(def.MachineName());
    _MoreInfoButton->GetNode().SetName(def.MachineName() + "Info");
}

void SlotGameItem::Redraw()
{
    // Reaching the level is enough: with a need of 10, level 9 is locked and level 10 is open.
    const bool locked = ProfileHelper::GetPlayerLevel() < m_Definition->_LevelNeed;
    const bool isNew =
        !locked && ProfileHelper::GetSlotsStats(_SlotId).Spins == 0 && _SlotId != SlotsFactory::SlotDefZizavavad;
    GetNode().Require("NeedLevel").SetActive(locked);
    GetNode().Require<Text>("NeedLevelText").SetText(std::to_string(m_Definition->_LevelNeed));
    GetNode().Require("Notification").SetActive(isNew);
    ShadeIcon(locked);
}

void SlotGameItem::ShadeIcon(bool locked)
{
    Node& icon = GetNode().Require("Icon");
    // An icon that has never been shaded has nothing to undo and is spared a material of its own.
    // One that was locked before has the component and goes on to get the default shade.
    if (!locked && !icon.GetComponent<DynamicMaterial>())
        return;
    const Shade shade = locked ? LOCKED_SHADE : Shade();
    auto& material = icon.GetOrAddComponent<DynamicMaterial>();
    material.Init();
    material.SetColor(shade.color);
    material.SetGrey(shade.grey);
    material.SetHue(shade.hue);
    material.SetBrightness(shade.brightness);
    material.SetBrightnessMultiply(shade.brightnessMultiply);
}
} // namespace glimmerpot
