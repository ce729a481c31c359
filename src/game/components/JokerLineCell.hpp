#pragma once

#include "game/components/JokerLineShow.hpp"
#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// The cell of DiruzOravid and DudodAzev2. In a win a joker shines and turns into what it stands for before the
/// line pulses; a full screen shows the badge "WinX2" instead.
class JokerLineCell : public SymbolCell
{
public:
    void Animate(const CellWin& part) override;
    void StopAnimation() override;

protected:
    explicit JokerLineCell(const JokerLineShow& show) : m_show(show) {}

private:
    void Awake() override;
    void AnimateFullScreen(const CellWin& part);
    void AnimateLine(const CellWin& part);
    void JokerSwitch(Sequence& animation, int type);

    const JokerLineShow& m_show;
    Node* ShineAnimation = nullptr;
    Node* WinX2 = nullptr;
};
} // namespace glimmerpot
