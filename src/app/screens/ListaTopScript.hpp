#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include <cstdint>
#include <string>

namespace glimmerpot
{
class BalanceDisplay;
class Button;
class PiggyTopListaComponent;
class SpecialOfferButtonScript;

/// The one top bar, which moves between the lobby and the level screen. It answers its buttons and is the rest of the
/// game's way to the displays in topBar/.
class ListaTopScript : public Component, public Singleton<ListaTopScript>
{
public:
    /// Puts the bar on a screen, in front of all that is there.
    void MoveTo(Node& screen);
    /// The lobby's look, without the back button.
    void SetSkinMenu();
    /// A machine's look, with the back button.
    void SetSkinLevel();

    /// Where flying coins land, in world space.
    Vec2 GetCoinPosition() const;
    /// A flying coin has landed with its share.
    void AddSoftVirutalCurrency(std::int64_t currency);
    /// The number that the balance shows or is counting towards.
    std::int64_t ShownBalance() const;

    /// Shows and pays the reward of a level-up that gets no popup.
    void AnimateLevelUpReward();

    void AnimationAddCoinsToPigy();
    void AnimationPigyFull();

    /// Leaves the machine; while the machine has locked the back button, presses its spin button instead.
    void BackButtonClick();

    Handle<Button> MenuButton;
    Handle<Button> BackButton;
    Handle<Button> BuyCreditsButton;

private:
    void Awake() override;
    void Update() override;
    void BindButtons();
    void SetSkin(std::string_view background, std::string_view well, bool hasBackButton);
    void RefreshSpecialOffer();
    /// Announces an offer that has just begun to run.
    void CreateNewTimeSpecialOffer();
    void CloseLastPopUp(const std::string& screenId);
    /// Points the hint at `target`, if it is the player's turn for that hint.
    void ShowTutorialInfo(int step, const Node& target, float duration);
    void LeanTutorialInfoInside();
    void HideTutorialInfo();
    static void StopAutoSpin();

    Handle<BalanceDisplay> m_balance;
    Handle<SpecialOfferButtonScript> SpecialOffer;
    Handle<PiggyTopListaComponent> _PiggyTopListaComponent;
    Handle<Node> _TutorialInfo;
    /// Shown while the shop has free coins.
    Handle<Node> Gift;
};
} // namespace glimmerpot
