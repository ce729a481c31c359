#pragma once

#include "platform/tween/Playhead.hpp"

#include <vector>

namespace glimmerpot
{
/// What a `Sequence` is a handle to: tweens and callbacks in order of their times.
class Timeline final : public Playhead
{
public:
    explicit Timeline(const Object& owner) : Playhead(owner, 0) {}

    void Insert(double at, std::shared_ptr<Playhead> child);
    void Insert(double at, std::function<void()> callback);
    void ExtendTo(double length);
    double Length() const { return m_passLength; }
    double LastAppendTime() const { return m_lastAppendTime; }
    /// Marks the present end as the place of the next appended item, and returns it.
    double BeginAppend() { return m_lastAppendTime = m_passLength; }

    void Kill() override;
    void KillIf(const std::function<bool(const Playhead&)>& matches) override;

private:
    struct Item
    {
        double at;
        std::shared_ptr<Playhead> child;
        std::function<void()> callback;
        bool called = false;
    };

    void Add(Item item, double length);
    void Apply(double position, Direction direction) override;
    void BeginPass() override;

    std::vector<Item> m_items;
    double m_lastAppendTime = 0;
};
} // namespace glimmerpot
