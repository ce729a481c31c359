/*
 * Takes one machine from the tap to a running engine and away again. Open records the definition
 * and fetches its atlases before it shows the screen; Init loads the machine from that record, and
 * FadeOut destroys it. The static queries read the same fields and cope with a screen that does
 * not exist.
 */
#include "app/screens/levelScreen/LevelScreenView.hpp"

#include "External_Assets/Utils/storage/LoadResourcesCache.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/cityBuilder/defSlots/SlotsDefinition.hpp"
#include "game/ILevelEngine.hpp"
#include "game/common/WinPrototypes.hpp"
#include "game/components/ListaBotScript.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/render/Atlas.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelScreenView);

namespace
{
/// What every machine draws from besides its own atlas.
constexpr std::string_view SHARED_MACHINE_ART = "machine";
} // namespace

void LevelScreenView::Open(SlotsDefinition& definition)
{
    LevelScreenView& screen = Instance();
    screen._CurrentSlotsDefinition = &definition;
    // Drops what an earlier call fetched, so that only this machine's art and the shared art are
    // held.
    screen._fetchedArt.clear();
    const std::string machineArt = definition.MachineName();
    for (const std::string_view atlas : {std::string_view(machineArt), SHARED_MACHINE_ART})
        if (auto found = Atlas::Find(atlas))
            screen._fetchedArt.push_back(std::move(found));
    // Comes last, since Init takes the machine from the definition set above.
    ScreenHolder::Instance().ShowScreen(ScreenHolder::LEVEL_ID);
}

ILevelEngine* LevelScreenView::RunningMachine()
{
    const LevelScreenView* screen = Find();
    return screen && screen->_currentLevel ? screen->_currentLevel->GetComponent<ILevelEngine>() : nullptr;
}

std::string LevelScreenView::CurrentSlotId(std::string_view fallback)
{
    const LevelScreenView* screen = Find();
    return screen && screen->_CurrentSlotsDefinition ? screen->_CurrentSlotsDefinition->_SlotId : std::string(fallback);
}

void LevelScreenView::PlaySoundTrack()
{
    PlayMusic(&SoundModel::SoundtrackIngame);
}

void LevelScreenView::Init(const ViewParams&)
{
    InitListaTop();
    PlaySoundTrack();
    if (_CurrentSlotsDefinition)
        LoadLevel(*_CurrentSlotsDefinition);
}

void LevelScreenView::FadeOut()
{
    _fetchedArt.clear();
    DestroyLevel();
    ScreenView::FadeOut();
}

void LevelScreenView::LoadLevel(const SlotsDefinition& levelDefinition)
{
    // The old machine goes before the new one is made, so that the screen never holds two.
    DestroyLevel();
    OutcomeStore().InitWinData(levelDefinition._LevelPrefabId);
    _currentLevel = LoadResourcesCache::Instance().LoadAndInit(levelDefinition._LevelPrefabId, GetNode());
    // Let go only after the template has been loaded, so that the atlases have an owner until
    // then. This also happens when no template was found.
    _fetchedArt.clear();
    if (!_currentLevel)
        return;
    _currentLevel->SetAsFirstSibling(); // Behind the top bar.

    auto& engine = _currentLevel->RequireComponent<ILevelEngine>();
    // The bar and the engine are linked both ways before the engine's Init, which can then rely on
    // the bar.
    engine.ListaBot = &Templates::Instantiate("Prefabs/ListaBot", *_currentLevel).RequireComponent<ListaBotScript>();
    engine.ListaBot->LevelEngine = &engine;
    engine.Init();
}

void LevelScreenView::DestroyLevel()
{
    if (_currentLevel)
        _currentLevel->Destroy();
    // Makes a second call harmless and lets RunningMachine answer null from here on.
    _currentLevel = nullptr;
}

void LevelScreenView::InitListaTop()
{
    ListaTopScript& topBar = ScreenHolder::Instance().GetListTop();
    topBar.MoveTo(GetNode());
    topBar.SetSkinLevel();
}
} // namespace glimmerpot
