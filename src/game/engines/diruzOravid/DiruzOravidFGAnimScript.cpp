/*
 * Flies a joker picture from cell to cell and turns the cell it lands on into a real joker.
 * SetPosition starts a walk; each MoveToItem then gives the cell left behind its own symbol back,
 * notes that of the next and runs the flight.
 */
#include "game/engines/diruzOravid/DiruzOravidFGAnimScript.hpp"

#include "game/components/SymbolCell.hpp"
#include "game/engines/diruzOravid/rules/DiruzOravidSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

#include <cmath>
#include <numbers>

namespace glimmerpot
{
REGISTER_COMPONENT(DiruzOravidFGAnimScript);

namespace
{
constexpr float MOVE_SECONDS = 0.5f;
}

void DiruzOravidFGAnimScript::Awake()
{
    m_flyer = &GetNode().Require("Flyer");
}

void DiruzOravidFGAnimScript::SetPosition(Vec2 position)
{
    // With no previous cell, the first step of a walk restores nothing.
    prewItem = nullptr;
    m_flyer->SetWorldPosition(position);
}

void DiruzOravidFGAnimScript::MoveToItem(SymbolCell& item)
{
    // Ending a running flight first lets its MoveComplete set the joker before the old symbol is
    // put back; in the other order the joker would stay behind.
    m_move.Complete();
    if (prewItem)
        prewItem->SetType(prewType);
    prewItem = item;
    prewType = item._type;

    const Vec2 goal = item.Item().WorldPosition();
    m_flyer->SetActive(true);
    m_move = Sequence(*this)
                 .Insert(0, Somersault(goal - m_flyer->WorldPosition()))
                 .Insert(0, Tweens::Scale(*m_flyer, 1.2f, MOVE_SECONDS / 2).SetLoops(2, Loop::Yoyo))
                 .Insert(0, Tweens::Move(*m_flyer, goal, MOVE_SECONDS))
                 .OnComplete([this, &item] { MoveComplete(item); });
}

Tween DiruzOravidFGAnimScript::Somersault(Vec2 way) const
{
    // Seen from the front, a turn about an axis across the way is a squeeze along the way.
    const int axis = std::abs(way.x) < 0.2f ? 1 : 0;
    // The child is squeezed because the flyer's own scale is busy with the 1.2 pulse.
    Node& picture = m_flyer->Child(0);
    return Tweens::Value(picture, 0, 2 * std::numbers::pi_v<float>, MOVE_SECONDS, [&picture, axis](float angle) {
        Vec2 scale(1);
        scale[axis] = std::cos(angle);
        picture.SetScale(scale);
    });
}

void DiruzOravidFGAnimScript::MoveComplete(SymbolCell& item)
{
    item.SetType(DiruzOravidSymbols::Joker);
    m_flyer->SetActive(false);
}
} // namespace glimmerpot
