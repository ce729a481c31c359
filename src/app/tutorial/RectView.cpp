#include "app/tutorial/RectView.hpp"

#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Scene.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(RectView);

namespace
{
/// The hole's ring runs along its edge. A hole that would reach the edge of the overlay stops this far inside it, so
/// that the ring shows whole at the edge of the window too.
constexpr float EDGE_MARGIN = 6;
} // namespace

void RectView::Configure(const Attributes& attributes)
{
    m_targetPath = attributes.Require<std::string>("target");
    attributes.Read("padding", m_padding);
}

void RectView::Awake()
{
    m_content = &GetNode().Require("Content");
    GetNode().Require<SaveMouseDown>("TutorialSpot").CLICK.AddListener(this, [this] { VIEW_PORT_CLICK.Dispatch(); });
}

void RectView::FollowTarget()
{
    if (!m_target)
        m_target = Scene::Current().Root().Find(m_targetPath);
    const bool showing = m_target && m_target->IsActiveInHierarchy();
    if (showing != m_content->IsActive())
    {
        m_content->SetActive(showing);
        SignalShowingChanged.Dispatch();
    }
    if (!showing)
        return;

    const Affine toWorld = GetNode().WorldTransform();
    const Rect target = m_target->WorldRect();
    const Rect hole{toWorld.Unapply(target.min).value_or(Vec2(0)) - m_padding,
                    toWorld.Unapply(target.max).value_or(Vec2(0)) + m_padding};
    const Rect inside = GetNode().LocalRect();
    CutHole(hole.Intersection({inside.min + EDGE_MARGIN, inside.max - EDGE_MARGIN}));
}

void RectView::CutHole(const Rect& hole)
{
    if (hole == std::exchange(_VisibleRect, hole))
        return;
    const Rect all = GetNode().LocalRect();
    Place("Top", {{all.min.x, hole.max.y}, all.max});
    Place("Bottom", {all.min, {all.max.x, hole.min.y}});
    Place("Left", {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    Place("Right", {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
    Place("TutorialSpot", hole);
}

void RectView::Place(std::string_view part, const Rect& area)
{
    Node& node = m_content->Require(part);
    node.SetActive(!area.IsEmpty());
    node.SetLocalPosition(area.Center());
    node.SetSize(area.Size());
}
} // namespace glimmerpot
