#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

namespace glimmerpot
{
/// The header of the shop's table. It widens with the rows, and then the titles of the two middle columns rise.
class ShopPopupTableTitleScrip : public Component
{
public:
    void Collapse();
    void Reveal();

private:
    /// Reads "shiftYBonusTexty".
    void Configure(const Attributes& attributes) override;
    void Raise(Node& bar, float moveDelay);

    /// Where the two titles come to rest.
    float ShiftYBonusTexty = 0;
    Handle<Node> BonusBar;
    Handle<Node> TotalBar;
    Sequence m_reveal;
};
} // namespace glimmerpot
