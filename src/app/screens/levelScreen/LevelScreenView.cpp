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
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Templates.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelScreenView);

void LevelScreenView::Open(SlotsDefinition& definition)
{
    Instance()._CurrentSlotsDefinition = &definition;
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
    DestroyLevel();
    ScreenView::FadeOut();
}

void LevelScreenView::LoadLevel(const SlotsDefinition& levelDefinition)
{
    DestroyLevel();
    OutcomeStore().InitWinData(levelDefinition._LevelPrefabId);
    _currentLevel = LoadResourcesCache::Instance().LoadAndInit(levelDefinition._LevelPrefabId, GetNode());
    if (!_currentLevel)
        return;
    _currentLevel->SetAsFirstSibling(); // Behind the top bar.

    auto& engine = _currentLevel->RequireComponent<ILevelEngine>();
    engine.ListaBot = &Templates::Instantiate("Prefabs/ListaBot", *_currentLevel).RequireComponent<ListaBotScript>();
    engine.ListaBot->LevelEngine = &engine;
    engine.Init();
}

void LevelScreenView::DestroyLevel()
{
    if (_currentLevel)
        _currentLevel->Destroy();
    _currentLevel = nullptr;
}

void LevelScreenView::InitListaTop()
{
    ListaTopScript& topBar = ScreenHolder::Instance().GetListTop();
    topBar.MoveTo(GetNode());
    topBar.SetSkinLevel();
}
} // namespace glimmerpot
