/*
 * Keeps the device's game state in memory and writes it lazily: Save raises a flag, and the next
 * poll, pause or instant save stores the record once.
 */
#include "app/model/GameModel.hpp"

#include "app/model/StoredRecord.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
void GameModel::Init()
{
    _GameStateVo = LoadStoredRecord<NewGameStateVo>(NewGameState);
    m_canSaveGameState = false;
}

void GameModel::Save(bool instantSave)
{
    m_canSaveGameState = true;
    if (instantSave)
        TrySave();
}

void GameModel::TrySave()
{
    if (std::exchange(m_canSaveGameState, false))
        SimpleLocalStorage::Set(NewGameState, _GameStateVo);
}

void GameModel::Update()
{
    if (m_savePoll.IsDueAfter(Time::Delta()))
        TrySave();
}

void GameModel::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    // The write must come first, so that the flush carries it.
    TrySave();
    Services::Get<IPreferences>().FlushDurably();
}
} // namespace glimmerpot
