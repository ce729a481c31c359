#pragma once

#include "app/screens/ScreenView.hpp"
#include "platform/scene/Singleton.hpp"

#include <memory>
#include <vector>

namespace glimmerpot
{
class Atlas;
class ILevelEngine;
struct SlotsDefinition;

/// The screen that hosts the one running machine, which it makes afresh at every visit.
class LevelScreenView : public ScreenView, public Singleton<LevelScreenView>
{
public:
    /// Shows the level screen with that machine, whose art starts loading while the loading overlay shows.
    static void Open(SlotsDefinition& definition);
    /// The machine on the level screen, or null.
    static ILevelEngine* RunningMachine();
    /// Of `_CurrentSlotsDefinition`, or `fallback` before any machine has been chosen.
    static std::string CurrentSlotId(std::string_view fallback = {});
    /// Goes (back) to the machines' common music.
    static void PlaySoundTrack();

    void Init(const ViewParams& initParams) override;
    void FadeOut() override;

    /// Replaces the running machine. Without a template for it the screen stays empty.
    void LoadLevel(const SlotsDefinition& levelDefinition);
    void DestroyLevel();

    /// The running machine's node.
    Handle<Node> _currentLevel;
    /// The machine to run, or the one whose paytable is shown. Set by whoever opens either.
    SlotsDefinition* _CurrentSlotsDefinition = nullptr;

private:
    void InitListaTop();

    /// The machine's atlases, held from the tap until the machine holds them itself.
    std::vector<std::shared_ptr<Atlas>> _fetchedArt;
};
} // namespace glimmerpot
