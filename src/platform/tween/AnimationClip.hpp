#pragma once

#include "platform/tween/Curve.hpp"
#include "platform/tween/Tween.hpp"

#include <string>

namespace glimmerpot
{
class Node;

/// Curves that drive the properties of a node and its descendants, from "Clips/<name>.xml".
class AnimationClip
{
public:
    /// Loaded once and kept for the run. A missing or faulty clip is a `ResourceError`.
    static const AnimationClip& Get(std::string_view name);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    /// Puts the subtree into the state of that moment.
    void Sample(Node& root, float time) const;
    /// Plays it once, as a tween of `root`.
    Tween Play(Node& root) const;

private:
    using Setter = void (*)(Node&, float);

    struct Track
    {
        std::string node;
        Setter set = nullptr;
        Curve curve;
    };

    explicit AnimationClip(std::string_view name);
    static Track ReadTrack(const Attributes& attributes);

    std::string m_name;
    std::vector<Track> m_tracks;
    float m_length = 0;
};
} // namespace glimmerpot
