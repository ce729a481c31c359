#pragma once

#include "game/common/Showcase.hpp"
#include "game/common/WinPrototypeVo.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace glimmerpot
{
/// Chooses the outcome of every paid spin: it picks the expectation table that suits the player, and once at each
/// of a few early levels it puts a scripted win in place of the draw. Every choice may be null.
class BrainScript : public Component, public Singleton<BrainScript>
{
public:
    /// The spin that carries the player across `experience` within `level` is scripted.
    struct ShowcasePoint
    {
        int level = 0;
        int experience = 0;
    };

    /// To be asked before the bet is charged and its experience added.
    Prototype GetWinPrototypeVoByBet(std::int64_t bet, std::string_view levelId);

    static Prototype GetBigWinPrototypeByLevelId(std::string_view levelId);
    static Prototype GetMegaWinPrototypeByLevelId(std::string_view levelId);
    static Prototype GetFeatureGamePrototypeByLevelId(std::string_view levelId);

    void ClearMe() { IsLooseBrainActive = false; }

    bool IsLooseBrainActive = false;
    // Drawn anew at every launch; a point is removed once it has fired.
    std::vector<ShowcasePoint> BIGWIN_LEVEL_EXPERIENCE_LIST;
    std::vector<ShowcasePoint> MEGAWIN_LEVEL_EXPERIENCE_LIST;
    std::vector<ShowcasePoint> FEATURE_GAME_LEVEL_EXPERIENCE_LIST;

private:
    void Start() override { GenerateTutorialWinExperiences(); }

    void GenerateTutorialWinExperiences();
    void DecideIfLooseBrainActive();
    int GetBrainType() const;
    Prototype PredstavenieSlotov(std::int64_t bet, std::string_view levelId, Prototype drawn);
};
} // namespace glimmerpot
