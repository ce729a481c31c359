#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Stretches its node, the design canvas, over the window less a band at the top and one at the bottom. Width and
/// height stretch separately between two aspect ratios; beyond those, black borders cover what is left.
class CanvasScalerCustom : public UpdateInEditor, public Singleton<CanvasScalerCustom>
{
public:
    static constexpr float DEFAULT_WIDTH = 960;
    static constexpr float DEFAULT_HEIGHT = 540;
    static constexpr float MAXIMUM_ASPECT_RATIO = 2.8f;
    static constexpr float MINIMUM_ASPECT_RATIO = 1.666f;

    /// Pixels per design unit; 1 in a scene without a canvas.
    static Vec2 CanvasScale();

    /// Fits at once. A change of the window or of a band is otherwise seen in the next frame.
    void Refresh();

    // Settings. The bands are in pixels; the banner writes its height into the bottom one.
    float _ShiftYTop = 0;
    float _ShiftYBottom = 0;
    bool _BlackBorder = true;

    // Results of the last fit.
    float _CanvasScaleX = 1;
    float _CanvasScaleY = 1;
    /// Half of the window's width and height that the canvas leaves uncovered, in pixels.
    float _DefaultOffsetX = 0;
    float _DefaultOffsetY = 0;
    /// How far the bands raise the canvas, in pixels.
    float _ShiftY = 0;
    float _ScreenWidth = 0;
    float _ScreenHeight = 0;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override { Refresh(); }
    void Update2() override;
    void OnDestroy() override;

private:
    void ResolveScale();
    void RenderBorder();
    /// `margin` is the uncovered part of the window, in pixels.
    void PlaceBorder(Handle<Node>& border, const char* name, const Rect& margin);

    float m_LastShiftYTop = 0;
    float m_LastShiftYBottom = 0;
    Handle<Node> m_Top;
    Handle<Node> m_Bottom;
    Handle<Node> m_Left;
    Handle<Node> m_Right;
};
} // namespace glimmerpot
