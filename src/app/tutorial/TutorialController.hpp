#pragma once

#include "platform/scene/Node.hpp"
#include "platform/scene/Singleton.hpp"

#include <map>

namespace glimmerpot
{
/// Leads a new player through choosing a machine, the first spin and the free bonuses. Each overlay leaves one spot
/// open; a tap on it does what the control beneath would do. An overlay stays up until that tap, under whatever
/// screens and popups open meanwhile, and the back key does nothing as long; one in a popup goes when that popup is
/// closed. Disabled, it shows none and wants none.
class TutorialController : public Component, public Singleton<TutorialController>
{
public:
    static constexpr const char* SELECT_GAME = "Prefabs/Tutorial/TutorialSelectGame";
    static constexpr const char* FIRST_SPIN = "Prefabs/Tutorial/TutorialFirstSpin";
    static constexpr const char* COLLECT = "Prefabs/Tutorial/TutorialCollect";
    static constexpr const char* COLLECT_SHOP_BONUS = "Prefabs/Tutorial/TutorialCollectShopBonus";
    static constexpr const char* FIRST_COLLECT_SHOP_BONUS = "Prefabs/Tutorial/TutorialFirstCollectShopBonus";

    /// The values of the profile's `TutorialStep`.
    enum Step
    {
        NEW_PLAYER,
        CHOSE_MACHINE,
        SPUN,
        COLLECTED
    };

    void ActionStartApplication();
    /// Shows the overlay that is due on that screen, if any.
    void SetScreen(std::string_view screenId);
    /// Does nothing for the overlay that is up already.
    void ShowTutorialGameObject(const std::string& path);
    void ClickOnPortView(const std::string& tutorialPrefrabId);

    bool IsTutorialSelectGameAvaiable() const;
    bool IsTutorialCollectFreeSpinAvaiable() const;
    bool IsTutorialReady() const { return IsTutorialSelectGameAvaiable() || IsTutorialCollectFreeSpinAvaiable(); }

private:
    void Awake() override;
    void OnDisable() override;

    Node* OverlayFor(const std::string& path);
    void CloseWithPopup(const std::string& popupId);
    void HideOverlay();
    void ReleaseBackKey() const;

    std::map<std::string, Handle<Node>> _Tutorials;
    Handle<Node> _CurrentTutorial;
    std::string m_LastPrefaId;
};
} // namespace glimmerpot
