/*
 * Fits a canvas of fixed design size to the screen by scale, and covers the margins left over with
 * black borders. Update2 compares the screen size and shifts with those of the last Refresh and
 * calls it again on a difference. Refresh resolves the scale, applies it to the node and then
 * places the borders from the node's resulting world rectangle.
 */
#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(CanvasScalerCustom);

namespace
{
/// A margin narrower than this many pixels gets no border.
constexpr float NO_MARGIN = 0.01f;

Node& CreateBorder(Node& parent, const char* name)
{
    Node& border = parent.CreateChild(name);
    border.SetLayer(true);
    border.AddComponent<Collider>();
    auto& image = border.AddComponent<Image>();
    image.SetSprite(Sprite::White());
    image.SetColor(Color::Black());
    return border;
}
} // namespace

Vec2 CanvasScalerCustom::CanvasScale()
{
    const CanvasScalerCustom* scaler = Find();
    // Without a scaler, design units count as pixels.
    return scaler ? Vec2(scaler->_CanvasScaleX, scaler->_CanvasScaleY) : Vec2(1);
}

void CanvasScalerCustom::Refresh()
{
    // These copies are what Update2 compares against; leaving one stale would cause a refresh on
    // each update.
    _ScreenWidth = Application::ScreenSize().x;
    _ScreenHeight = Application::ScreenSize().y;
    m_LastShiftYTop = _ShiftYTop;
    m_LastShiftYBottom = _ShiftYBottom;

    ResolveScale();
    _DefaultOffsetX = (_ScreenWidth - _CanvasScaleX * DEFAULT_WIDTH) / 2;
    _DefaultOffsetY = (_ScreenHeight - _CanvasScaleY * DEFAULT_HEIGHT) / 2;
    // Centres the canvas in the area between the shifts: 100 at the bottom and 40 at the top move
    // it up by 30.
    _ShiftY = (_ShiftYBottom - _ShiftYTop) / 2;

    GetNode().SetSize({DEFAULT_WIDTH, DEFAULT_HEIGHT});
    GetNode().SetScale({_CanvasScaleX, _CanvasScaleY});
    GetNode().SetLocalPosition({0, _ShiftY});
    // Must come after size, scale and position, since the borders are measured from the node's
    // world rectangle.
    RenderBorder();
}

void CanvasScalerCustom::Configure(const Attributes& attributes)
{
    attributes.Read("shiftTop", _ShiftYTop);
    attributes.Read("shiftBottom", _ShiftYBottom);
    attributes.Read("blackBorder", _BlackBorder);
}

void CanvasScalerCustom::Update2()
{
    if (Application::ScreenSize() != Vec2(_ScreenWidth, _ScreenHeight) || _ShiftYTop != m_LastShiftYTop ||
        _ShiftYBottom != m_LastShiftYBottom)
        Refresh();
}

void CanvasScalerCustom::OnDestroy()
{
    // The borders are siblings of the canvas, not its children, so they have to be destroyed
    // separately.
    for (const Handle<Node>& border : {m_Top, m_Bottom, m_Left, m_Right})
        if (border)
            border->Destroy();
}

void CanvasScalerCustom::ResolveScale()
{
    // The floor of 1 keeps the divisor positive when the shifts use up the whole screen height.
    const float height = std::max(_ScreenHeight - _ShiftYBottom - _ShiftYTop, 1.0f);
    const float aspect = _ScreenWidth / height;
    _CanvasScaleX = _ScreenWidth / DEFAULT_WIDTH;
    _CanvasScaleY = height / DEFAULT_HEIGHT;
    // Between the limits the axes scale independently and the canvas fills the area. When too
    // wide, it is narrowed: with a maximum of 2, an aspect of 2.5 multiplies X by 0.8. When too
    // narrow, the width stays and the height becomes the width divided by the minimum ratio.
    if (aspect > MAXIMUM_ASPECT_RATIO)
        _CanvasScaleX *= MAXIMUM_ASPECT_RATIO / aspect;
    else if (aspect < MINIMUM_ASPECT_RATIO)
        _CanvasScaleY = DEFAULT_WIDTH / DEFAULT_HEIGHT * _CanvasScaleX / MINIMUM_ASPECT_RATIO;
}

void CanvasScalerCustom::RenderBorder()
{
    // The window is centred on the world origin, so both rectangles share the same coordinates.
    const Rect window = Rect::Centered({0, 0}, {_ScreenWidth, _ScreenHeight});
    const Rect canvas = GetNode().WorldRect();
    // Top and bottom span the full window width and the sides its full height, so they overlap at
    // the corners.
    PlaceBorder(m_Top, "~Top", {{window.min.x, canvas.max.y}, window.max});
    PlaceBorder(m_Bottom, "~Bottom", {window.min, {window.max.x, canvas.min.y}});
    PlaceBorder(m_Left, "~Left", {window.min, {canvas.min.x, window.max.y}});
    PlaceBorder(m_Right, "~Right", {{canvas.max.x, window.min.y}, window.max});
}

void CanvasScalerCustom::PlaceBorder(Handle<Node>& border, const char* name, const Rect& margin)
{
    // A canvas reaching past the window gives a negative size, which also counts as no margin.
    if (!_BlackBorder || std::min(margin.Size().x, margin.Size().y) < NO_MARGIN)
    {
        if (border)
        {
            // A screenshot may be taken before the end of the frame.
            border->SetActive(false);
            border->Destroy();
        }
        // An empty handle makes a later call create a new border once the margin returns.
        border = nullptr;
        return;
    }
    if (!border)
    {
        // Directly after the canvas in the tree, it covers every layer of it, whenever that is added.
        border = CreateBorder(*GetNode().Parent(), name);
        border->SetSiblingIndex(GetNode().SiblingIndex() + 1);
    }
    border->SetSize(margin.Size());
    border->SetWorldPosition(margin.Center());
}
} // namespace glimmerpot
