/*
 * Advances a time counted in frames and shows the sprite whose index is its whole part. Enabling
 * the component goes to the start frame, Start looks up the image, and Update2 then advances until
 * a sheet that does not loop reaches its end. Complete stops it there, and GotoAndPlay sets it
 * going again.
 */
#include "External_Assets/QVFX/SpriteSheet.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(SpriteSheet);

void SpriteSheet::GotoAndPlay(int frame)
{
    m_CurrentTime = static_cast<float>(frame);
    m_Completed = false;
}

void SpriteSheet::GotoAndPlayRandom()
{
    GotoAndPlay(Random::Range(0, static_cast<int>(m_Sprites.size())));
}

void SpriteSheet::SetFrame()
{
    if (_StartFrame < 0)
        GotoAndPlayRandom();
    else
        GotoAndPlay(_StartFrame);
}

void SpriteSheet::TryInit()
{
    // An image that was found is kept; calling again searches only while there is none.
    if (!m_renderer.IsRendererSupport())
        m_renderer = RendererWrapper(GetNode());
}

void SpriteSheet::Configure(const Attributes& attributes)
{
    ReadSprites(attributes, "sprites", m_Sprites);
    attributes.Read("fps", _Fps);
    attributes.Read("loop", _Loop);
    attributes.Read("endFrameDisable", _EndFrameDisable);
    attributes.Read("endFrameSetActiveFalse", _EndFrameSetActiveFalse);
    attributes.Read("startFrame", _StartFrame);
}

void SpriteSheet::Update2()
{
    if (m_Completed || !m_renderer.IsRendererSupport() || m_Sprites.empty())
        return;
    // The floor of 0 keeps a negative _Fps from giving a negative index. At 30 fps a step of 0.05
    // seconds adds 1.5 frames, so time 2 becomes 3.5 and shows sprite 3.
    m_CurrentTime = std::max(m_CurrentTime + GetDeltaTime() * _Fps, 0.0f);
    if (m_CurrentTime >= static_cast<float>(m_Sprites.size()))
    {
        if (!_Loop)
            return Complete();
        // The loop restarts exactly at 0 and drops the overshoot.
        m_CurrentTime = 0;
    }
    Show(m_Sprites[static_cast<std::size_t>(m_CurrentTime)]);
}

void SpriteSheet::Complete()
{
    m_Completed = true;
    Show(_EndFrameDisable ? Sprite() : m_Sprites.back());
    if (_EndFrameSetActiveFalse)
        GetNode().SetActive(false);
}

void SpriteSheet::Show(const Sprite& sprite)
{
    // Several updates often fall on one frame, so an unchanged sprite is not set again. A running
    // DynamicMaterial applies its material after the new sprite is in place.
    if (sprite == m_renderer.GetSprite())
        return;
    m_renderer.SetSprite(sprite);
    if (auto* effect = GetNode().GetComponent<DynamicMaterial>(); effect && effect->IsRunning())
        effect->ApplyMaterial();
}
} // namespace glimmerpot
