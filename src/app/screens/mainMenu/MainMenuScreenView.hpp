#pragma once

#include "app/screens/ScreenView.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
class SlotGamesScroller;

/// The lobby: the machines' tiles under the top bar.
class MainMenuScreenView : public ScreenView, public Singleton<MainMenuScreenView>
{
public:
    void Init(const ViewParams& initParams) override;

    Handle<SlotGamesScroller> _SlotGamesScroller;

private:
    void Awake() override;
    void InitListaTop();
};
} // namespace glimmerpot
