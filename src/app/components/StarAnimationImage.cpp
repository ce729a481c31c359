#include "app/components/StarAnimationImage.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"
#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(StarAnimationImage);

namespace
{
constexpr int FIRST_REST_FRAMES = 30;
constexpr int STAGGER_FRAMES = 10;
constexpr int PULSE_FRAMES = 30;
constexpr int REST_FRAMES = 100;
constexpr float PULSE_GROWTH = 0.1f;
constexpr float PULSE_BRIGHTNESS = 1.5f;
} // namespace

void StarAnimationImage::Show()
{
    Hide();
    for (Image* star : GetNode().GetComponentsInChildren<Image>())
        delayTimes.push_back({.delay = REST_FRAMES,
                              .currentDelay = FIRST_REST_FRAMES + STAGGER_FRAMES * static_cast<int>(delayTimes.size()),
                              .time = PULSE_FRAMES,
                              .currentTime = 0,
                              .spriteRenderer = star});
}

void StarAnimationImage::Hide()
{
    delayTimes.clear();
    for (auto* animator : GetNode().GetComponentsInChildren<DynamicMaterialAnimator>())
        animator->SetEnabled(false);
}

void StarAnimationImage::Update()
{
    for (DelayTime2& star : delayTimes)
        Step(star);
}

void StarAnimationImage::Step(DelayTime2& star)
{
    if (star.currentDelay > 0)
    {
        --star.currentDelay;
        return;
    }
    Node& node = star.spriteRenderer->GetNode();
    const float pulse = std::sin(static_cast<float>(star.currentTime) / static_cast<float>(star.time) * 3.14f);
    node.SetScale(1 + PULSE_GROWTH * pulse);
    star.spriteRenderer->SetColor({1, 1, 1, 1 + PULSE_BRIGHTNESS * pulse});
    if (star.currentTime == star.time)
    {
        star.currentTime = 0;
        star.currentDelay = star.delay;
    }
    else if (auto* animator = node.GetComponent<DynamicMaterialAnimator>())
    {
        animator->SetEnabled(true);
        animator->ResetBrightnessAnimation();
    }
    ++star.currentTime;
}
} // namespace glimmerpot
