#pragma once

#include "External_Assets/QVFX/core/RendererWrapper.hpp"
#include "External_Assets/Utils/UpdateInEditor.hpp"

namespace glimmerpot
{
/// Plays a list of sprites on the `Image` of its node, from the start frame whenever it is enabled.
class SpriteSheet : public UpdateInEditor
{
public:
    void GotoAndPlay(int frame);
    void GotoAndPlayRandom();
    /// Goes to `_StartFrame`, or to a random frame if that is negative.
    void SetFrame();
    /// Finds the image unless it is known.
    void TryInit();

    std::vector<Sprite> m_Sprites;
    float _Fps = 30;
    bool _Loop = true;
    /// At the end, show nothing instead of the last frame.
    bool _EndFrameDisable = false;
    bool _EndFrameSetActiveFalse = false;
    int _StartFrame = 0;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override { SetFrame(); }
    void Start() override { TryInit(); }
    void Update2() override;
    void Complete();
    void Show(const Sprite& sprite);

    RendererWrapper m_renderer;
    /// In frames.
    float m_CurrentTime = 0;
    bool m_Completed = false;
};
} // namespace glimmerpot
