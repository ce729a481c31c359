/*
 * Loads clips from template elements and applies them to a subtree of nodes. Each child element
 * becomes a track: a node name, a setter chosen by property, and a curve. Sample evaluates the
 * curves at one moment and passes the results to the setters. Play does the same over time, by
 * letting a tween drive Sample from 0 to the clip's length.
 */
#include "platform/tween/AnimationClip.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/TemplateElement.hpp"
#include "platform/tween/Tweens.hpp"

#include <map>

namespace glimmerpot
{
const AnimationClip& AnimationClip::Get(std::string_view name)
{
    auto& clips = PerRun<std::map<std::string, AnimationClip, std::less<>>>();
    const auto found = clips.find(name);
    // The clip is built before it is inserted, so one that throws while loading leaves no entry.
    // Map entries do not move, so references given out earlier survive later loads.
    return found != clips.end() ? found->second : clips.emplace(name, AnimationClip(name)).first->second;
}

AnimationClip::AnimationClip(std::string_view name) : m_name(name)
{
    // Declaring the template in the loop head keeps it alive while its children are walked.
    for (const TemplateElement clip = TemplateElement::Load("Clips/" + m_name); const auto& element : clip.children)
    {
        m_tracks.push_back(ReadTrack(Attributes(element)));
        // The longest track sets the length. With tracks ending at 0.5 and 2 the clip lasts 2, and
        // the shorter one holds its last value from 0.5 on.
        m_length = std::max(m_length, m_tracks.back().curve.Length());
    }
}

// The setters for a single axis read the other one back from the node, so an "x" and a "y" track
// can drive the same node together.
AnimationClip::Track AnimationClip::ReadTrack(const Attributes& attributes)
{
    // clang-format off
    const std::initializer_list<std::pair<std::string_view, Setter>> properties = {
        {"x",        [](Node& node, float v) { node.SetAnchoredPosition({v, node.AnchoredPosition().y}); }},
        {"y",        [](Node& node, float v) { node.SetAnchoredPosition({node.AnchoredPosition().x, v}); }},
        {"scale",    [](Node& node, float v) { node.SetScale(v); }},
        {"scaleX",   [](Node& node, float v) { node.SetScale({v, node.Scale().y}); }},
        {"scaleY",   [](Node& node, float v) { node.SetScale({node.Scale().x, v}); }},
        {"rotation", [](Node& node, float v) { node.SetRotation(v); }},
        {"alpha",    [](Node& node, float v) { node.SetAlpha(v); }},
        {"active",   [](Node& node, float v) { node.SetActive(v >= 0.5f); }},
    };
    // clang-format on
    Track track;
    attributes.Read("node", track.node);
    if (!attributes.Read("property", track.set, properties) || !track.curve.Read(attributes, "keys"))
        attributes.Fail("needs \"property\" and \"keys\"");
    attributes.RejectUnread();
    return track;
}

void AnimationClip::Sample(Node& root, float time) const
{
    // Tracks apply in the order of the file, so the later of two on one property wins. An empty
    // name means the root itself.
    for (const Track& track : m_tracks)
        track.set(track.node.empty() ? root : root.Require(track.node), track.curve.Evaluate(time));
}

Tween AnimationClip::Play(Node& root) const
{
    // The callback keeps pointers to this clip and to the root. Linear replaces the default
    // OutQuad, which would bend the clip's own timing.
    return Tweens::Value(root, 0, m_length, m_length, [this, &root](float time) { Sample(root, time); })
        .SetEase(Ease::Linear);
}
} // namespace glimmerpot
