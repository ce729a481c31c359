#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// The top bar's piggy bank, in the look of its current size, filling or full.
class PiggyTopListaComponent : public Component
{
public:
    void AnimationNormalStatePigy() { ShowFull(false); }
    void AnimationAddCoinsToPigy();
    void AnimationPigyFull();

private:
    /// Reads "normal" and "full", two sprite lists of one length.
    void Configure(const Attributes& attributes) override;
    void Start() override;
    void RefreshSkin();
    void ShowFull(bool full);

    std::vector<Sprite> _PiggyNormalList;
    std::vector<Sprite> _PiggyFullList;
    Handle<Node> _PigyNormalContainer;
    Handle<Node> _PigyFullContainer;
};
} // namespace glimmerpot
