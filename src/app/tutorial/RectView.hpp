#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// A tutorial overlay: darkens and blocks the canvas but for a hole over a node of some view. It stands right in front
/// of that view, so that popups opened over the view cover the overlay as well, and it shows while the view does. The
/// hole follows the node while the node is shown and otherwise stays at its last place, so that it is there again,
/// ready for its tap, once the popups over it have closed.
class RectView : public Component
{
public:
    /// Takes its place and its hole at once; they are kept up to date every frame as well.
    void Refresh();
    /// The view that it darkens, once its node has been found.
    const Node* DarkenedView() const { return m_view.Get(); }

    /// The hole was clicked.
    Signal<> VIEW_PORT_CLICK;

private:
    /// Reads "target", a path of names from the scene's root, and "padding" around that node.
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    void FindTarget();
    void StandInFrontOfView();
    void FollowTarget();
    void CutHole(const Rect& hole);
    void Place(std::string_view part, const Rect& area);

    std::string m_targetPath;
    Vec2 m_padding{8, 8};
    Handle<Node> m_target;
    /// The outermost view that holds the target.
    Handle<Node> m_view;
    Node* m_content = nullptr;
    bool m_hasHole = false;
    Rect _VisibleRect;
    Rect m_cutWithin;
};
} // namespace glimmerpot
