#pragma once

#include "platform/scene/Node.hpp"
#include "platform/tween/Sequence.hpp"

namespace glimmerpot
{
class SymbolCell;

/// The joker that walks round the reels. The cell on which it rests really is a joker until it moves on.
class DiruzOravidFGAnimScript : public Component
{
public:
    /// Starts a walk, in world space.
    void SetPosition(Vec2 position);
    void MoveToItem(SymbolCell& item);

private:
    void Awake() override;
    Tween Somersault(Vec2 way) const;
    void MoveComplete(SymbolCell& item);

    Node* m_flyer = nullptr;
    Sequence m_move;
    Handle<SymbolCell> prewItem;
    int prewType = 0;
};
} // namespace glimmerpot
