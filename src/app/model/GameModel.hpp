#pragma once

#include "app/model/NewGameStateVo.hpp"
#include "app/model/SavePoll.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Owns the game state of this device and saves it: within a second of a change, on pause and on quit.
class GameModel : public Component, public Singleton<GameModel>
{
public:
    static constexpr const char* NewGameState = "NewGameState";

    NewGameStateVo _GameStateVo;

    /// Takes the stored state, or a new one, and forgets unsaved changes.
    void Init();

    /// Call it after every change.
    void Save(bool instantSave = false);
    void TrySave();

private:
    void Awake() override { Init(); }
    void Update() override;
    void OnApplicationPause(bool paused) override;

    SavePoll m_savePoll;
    bool m_canSaveGameState = false;
};
} // namespace glimmerpot
