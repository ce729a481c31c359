/*
 * Gives each child image a repeating pulse of scale and colour, driven by counting updates rather
 * than by elapsed time. Show and Hide both go through ResetStars, which rebuilds one DelayTime2
 * per image; Update then passes each of these to Pulse while the component is shown.
 */
#include "app/components/StarAnimationImage.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "platform/scene/Attributes.hpp"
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

void StarAnimationImage::Configure(const Attributes& attributes)
{
    attributes.Read("speed", speed);
}

void StarAnimationImage::Show()
{
    m_show = true;
    ResetStars();
}

void StarAnimationImage::Hide()
{
    m_show = false;
    ResetStars();
}

void StarAnimationImage::ResetStars()
{
    // The images are collected once, on the first reset; children added later are not picked up.
    if (sprites.empty())
        for (Image* star : GetNode().GetComponentsInChildren<Image>())
            sprites.emplace_back(star);
    m_currentSpeed = 0;
    m_currentIndex = 0;
    spritesToAnimate.clear();
    delayTimes.clear();
    for (const Handle<Image>& star : sprites)
    {
        // Switches off a flash left from the previous run until the star's next pulse enables it
        // again.
        if (auto* animator = star->GetNode().GetComponent<DynamicMaterialAnimator>())
            animator->SetEnabled(false);
        // The list's size is the index of the star being added, so the first rests for 30 updates,
        // the second for 40, the third for 50.
        const int stagger = STAGGER_FRAMES * static_cast<int>(delayTimes.size());
        delayTimes.push_back({.delay = REST_FRAMES,
                              .currentDelay = FIRST_REST_FRAMES + stagger,
                              .time = PULSE_FRAMES,
                              .spriteRenderer = star});
    }
}

void StarAnimationImage::Update()
{
    if (!m_show)
        return;
    // The count is compared before it is raised, so a speed of 5 records a star at every sixth
    // update. It stops after the last star.
    if (m_currentIndex < sprites.size() && m_currentSpeed++ == speed)
    {
        m_currentSpeed = 0;
        spritesToAnimate.push_back(sprites[m_currentIndex++]);
    }
    for (DelayTime2& star : delayTimes)
        Pulse(star);
}

void StarAnimationImage::Pulse(DelayTime2& star)
{
    if (star.currentDelay > 0)
    {
        --star.currentDelay;
        return;
    }
    const int frame = star.currentTime;
    // The closing frame sets up the rest but is still drawn below, where the sine is close to 0
    // and brings the star back to almost its plain size and colour.
    if (frame == star.time)
    {
        star.currentTime = 0;
        star.currentDelay = star.delay;
    }
    // Half a sine wave, with 3.14 for pi: at frame 15 of 30 it is about 1, giving a scale of 1.1
    // and a fourth colour component of 2.5.
    const float pulse = std::sin(static_cast<float>(frame) / static_cast<float>(star.time) * 3.14f);
    star.spriteRenderer->GetNode().SetScale(1 + PULSE_GROWTH * pulse);
    star.spriteRenderer->SetColor({1, 1, 1, 1 + PULSE_BRIGHTNESS * pulse});
    auto* animator = star.spriteRenderer->GetNode().GetComponent<DynamicMaterialAnimator>();
    // The delay is already set again on the closing frame, which keeps the flash from restarting
    // as the rest begins.
    if (animator && star.currentDelay == 0)
    {
        animator->SetEnabled(true);
        animator->ResetBrightnessAnimation();
    }
    ++star.currentTime;
}
} // namespace glimmerpot
