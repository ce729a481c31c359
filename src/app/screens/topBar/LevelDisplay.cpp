/*
 * Keeps the level number, the bar and the level-up header in step with the profile. Awake
 * subscribes RefreshLevelUp to profile changes and runs it once itself; it starts an animation
 * only when the pending state differs from _LevelUpHeaderActive. Showing unfolds the header;
 * hiding empties the bar, folds the header away and then refills the bar from zero.
 */
#include "app/screens/topBar/LevelDisplay.hpp"

#include "app/model/ProfileHelper.hpp"
#include "app/screens/topBar/LevelBarScript.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelDisplay);

namespace
{
// The header unfolds from its left end, so it moves as it widens.
constexpr float HEADER_FOLDED_X = -38;
constexpr float HEADER_OPEN_X = 38;
constexpr float HEADER_SECONDS = 0.5f;
constexpr float HEADER_DELAY_SECONDS = 0.8f;
} // namespace

void LevelDisplay::Awake()
{
    LevelBarScrip = GetNode().Require<LevelBarScript>("LevelBar");
    LevelUpHeader = GetNode().Require("LevelUpHeader");
    ProfileHelper::SIGNAL_USER_PROFILE_CHANGED().AddListener(this, [this] { RefreshLevelUp(); });
    RefreshLevelUp();
}

void LevelDisplay::RefreshLevelUp()
{
    GetNode().Require<Text>("LevelText").SetText(std::to_string(ProfileHelper::GetPlayerLevel()));
    const bool isPending = ProfileHelper::LastLevelUpInfo().IsLevelUp;
    // Tests the state from before this call: when a level-up arrives the bar still grows to full,
    // while later calls leave it alone until the hide animation refills it.
    if (!_LevelUpHeaderActive)
        LevelBarScrip->Refresh(false);
    // The exchange stores the new state and yields the old one, so repeated signals do not restart
    // an animation.
    if (std::exchange(_LevelUpHeaderActive, isPending) != isPending)
        isPending ? ShowLevelUpHeaderAnimation() : HideLevelUpHeaderAnimation();
}

void LevelDisplay::ShowLevelUpHeaderAnimation()
{
    Node& header = *LevelUpHeader;
    Tweens::Kill(header);
    header.SetActive(true);
    header.SetLocalX(HEADER_FOLDED_X);
    header.SetScale({0, 1});
    Tweens::ScaleX(header, 1, HEADER_SECONDS).SetEase(Ease::InOutBack).SetDelay(HEADER_DELAY_SECONDS);
    Tweens::LocalMoveX(header, HEADER_OPEN_X, HEADER_SECONDS).SetEase(Ease::InOutBack).SetDelay(HEADER_DELAY_SECONDS);
}

void LevelDisplay::HideLevelUpHeaderAnimation()
{
    Node& header = *LevelUpHeader;
    Tweens::Kill(header);
    // Emptied while the header is still unfolded, so the refill starts from zero.
    LevelBarScrip->Empty();
    Tweens::ScaleX(header, 0, HEADER_SECONDS).SetEase(Ease::InExpo);
    Tweens::LocalMoveX(header, HEADER_FOLDED_X, HEADER_SECONDS).SetEase(Ease::InExpo).OnComplete([this] {
        LevelUpHeader->SetActive(false);
        LevelBarScrip->Refresh(true);
    });
}
} // namespace glimmerpot
