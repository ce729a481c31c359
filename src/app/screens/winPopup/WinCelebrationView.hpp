#pragma once

#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenView.hpp"

#include <cstdint>

namespace glimmerpot
{
class AnimationBasic;
class DynamicMaterial;
class FireballSwarm;
class TextHelper;

/// What the big win and the mega win share. Counts the running machine's win up, then lets the player collect it, or
/// a little more for a video, once per showing.
class WinCelebrationView : public ScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void RenderBackground(bool normal) override;
    void FadeIn() override;
    bool CanClose() override { return m_CanCloseStep == CloseStep::DONE; }
    void NavigationBackClicked() override;

protected:
    /// All in which the celebrations differ.
    struct Kind
    {
        float countSeconds;
        Sound countSound;
        Sound entranceSound;
        std::uint32_t backdropColor;
        float videoFactor;
        const char* adPosition;
        bool rainsCoins;
    };

    explicit WinCelebrationView(const Kind& kind) : m_kind(kind) {}

private:
    enum class CloseStep
    {
        SKIP,
        COLLECT,
        DONE
    };

    void Awake() override;
    void Update() override;

    void StartAnimation();
    void ScheduleAutomaticCollect();
    void LaunchFireball(float progress);
    void DimLights();
    void AnimationCompleted();
    void ShowButtons(bool collect, bool video);
    std::int64_t GetDoubleReward() const;

    void Skip();
    void Collect();
    void Double();
    void OnVideoEnded(bool rewarded);

    const Kind m_kind;
    Node* Panel = nullptr;
    TextHelper* CoinsText = nullptr;
    /// The whole amount at once, kept hidden for a clip of the template to show.
    TextHelper* CoinsTextFinal = nullptr;
    AnimationBasic* Animations = nullptr;
    FireballSwarm* m_fireballs = nullptr;
    DynamicMaterial* LeftLight = nullptr;
    DynamicMaterial* RightLight = nullptr;
    DynamicMaterial* WinLight = nullptr;

    double m_StarTime = 0;
    /// The count-up is running.
    bool m_Start = false;
    bool m_doubleRewardFromVideo = false;
    CloseStep m_CanCloseStep = CloseStep::DONE;
    /// Exists from `Init` to `Collect`; timers and a video's answer end with it.
    std::unique_ptr<Object> m_showing;
};
} // namespace glimmerpot
