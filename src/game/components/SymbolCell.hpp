#pragma once

#include "app/model/SoundModel.hpp"
#include "game/common/WinLineVo.hpp"
#include "game/components/IValecItemScript.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"
#include "platform/tween/Sequence.hpp"

#include <vector>

namespace glimmerpot
{
class Image;

/// One cell's part in the win that is being shown.
struct CellWin
{
    WinLineVo win;
    /// The cell's place in the win, from 0.
    int itemOrder = 0;
    /// The win's place among the wins of the spin, from 0.
    int lineOrder = 0;
    Color lineColor;

    int Type() const { return win._symbolType; }
    int ItemsCount() const { return win._items.Count(); }
};

/// What the cells of all machines share: the picture, dimming, the win frame, the pulse and the big-win flares.
///
/// Its template includes "ValecItems/Cell". `symbols` lists the pictures of the ids from 1 on; with
/// `tintFrame="false"` the frame keeps the colour that the template gives it, and with `clearsUnknown="true"` an id
/// without a picture shows none instead of the last.
class SymbolCell : public Component, public IValecItemScript
{
public:
    Node& Item() const override { return GetNode(); }
    void SetType(int type) override;
    void SetIsStatic(bool isStatic) override;

    /// Greys the picture out, or brings it back.
    virtual void SetIsDisabled(bool isDisabled);
    /// Plays this cell's part in a win, until `StopAnimation`.
    virtual void Animate(const CellWin& part) = 0;
    /// Undoes all that `Animate` and the flares did, except for undimming.
    virtual void StopAnimation();
    void AnimateBigFlare();
    void AnimateCorner();

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    /// Starts the timeline of a win animation, in place of the last one. `StopAnimation` ends it.
    Sequence& BeginAnimation();
    /// Undims the cell and frames it.
    void LightUp(Color lineColor);
    void ShowRamcek(bool show, Color lineColor = Color::White());
    /// Scales the picture there and back, `seconds` each way. Insert it into the animation.
    Tween Pulse(Vec2 scale, float seconds, int loops = 2) const;
    /// Plays the sound if this is the win's last cell, so that each win sounds once.
    static void PrehrajZvuk(const CellWin& part, Sound sound);
    /// Shows a symbol's picture without becoming that symbol, as a joker does. An unknown id changes nothing, or clears
    /// the picture.
    virtual void ShowPicture(int type);

    Image* ImageRenderer = nullptr;

private:
    std::vector<Sprite> m_symbols;
    bool m_tintsFrame = true;
    bool m_clearsUnknown = false;
    bool m_isDisabled = false;
    Tween m_dimming;
    Sequence _tweenSequence;
    Node* Ramcek = nullptr;
    Node* BigFlare = nullptr;
    Node* CornerFlare = nullptr;
};
} // namespace glimmerpot
