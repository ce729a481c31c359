#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Marks a guide for whoever lays out a template: the game never shows it.
class VisibleInEditorMode : public Component
{
public:
    void Refresh() const { GetNode().SetActive(false); }

private:
    void Awake() override { Refresh(); }
};
} // namespace glimmerpot
