#include "app/tutorial/RectView.hpp"

#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "app/screens/IScreenView.hpp"
#include "app/tutorial/OverlayAnchor.hpp"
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

/// A view may hold others, as the lobby holds the grid of machines.
Node* OutermostViewAbove(Node& node)
{
    Node* view = nullptr;
    for (Node* above = &node; above; above = above->Parent())
        if (above->GetComponent<IScreenView>())
            view = above;
    return view;
}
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

void RectView::Refresh()
{
    FindTarget();
    StandInFrontOfView();
    FollowTarget();
    // Until the hole has a place there is nothing to point at, and all would be dark.
    const bool showing = m_hasHole && m_view && m_view->IsActiveInHierarchy();
    if (showing != m_content->IsActive())
        m_content->SetActive(showing);
}

void RectView::FindTarget()
{
    if (!m_target)
        m_target = Scene::Current().Root().Find(m_targetPath);
    // The top bar, for one, goes from screen to screen.
    Node* view = m_target ? OutermostViewAbove(*m_target) : nullptr;
    if (!view || view == m_view.Get())
        return;
    m_view = view;
    Signal<>& showing = view->GetOrAddComponent<OverlayAnchor>().SignalShowingChanged;
    if (!showing.HasListener(this))
        showing.AddListener(this, [this] { Refresh(); });
}

/// Views opened later come after it among the view's siblings, and cover it.
void RectView::StandInFrontOfView()
{
    Node* parent = m_view ? m_view->Parent() : nullptr;
    if (!parent)
        return;
    Node& self = GetNode();
    self.SetParent(*parent);
    const int view = m_view->SiblingIndex();
    if (const int place = self.SiblingIndex(); place != view + 1)
        self.SetSiblingIndex(place < view ? view : view + 1);
}

/// Measured from the node rather than written in the template: the canvas stretches to the window's shape, and the
/// controls go with their anchors.
void RectView::FollowTarget()
{
    if (!m_target || !m_target->IsActiveInHierarchy())
        return;
    const Affine toWorld = GetNode().WorldTransform();
    const Rect target = m_target->WorldRect();
    const Rect hole{toWorld.Unapply(target.min).value_or(Vec2(0)) - m_padding,
                    toWorld.Unapply(target.max).value_or(Vec2(0)) + m_padding};
    const Rect inside = GetNode().LocalRect();
    CutHole(hole.Intersection({inside.min + EDGE_MARGIN, inside.max - EDGE_MARGIN}));
    m_hasHole = true;
}

void RectView::CutHole(const Rect& hole)
{
    // A window of another size leaves a hole in the middle where it was, and moves the edges.
    const Rect all = GetNode().LocalRect();
    const bool unchanged = hole == _VisibleRect && all == m_cutWithin;
    _VisibleRect = hole;
    m_cutWithin = all;
    if (unchanged)
        return;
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
