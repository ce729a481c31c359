#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// Keeps a shown-or-hidden flag that a button flips.
class HideShowPanel : public Component
{
public:
    void Click() { _Showed = !_Showed; }

    Handle<Node> _ShowHideButton;
    bool _Showed = false;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
};
} // namespace glimmerpot
