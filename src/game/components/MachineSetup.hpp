#pragma once

#include "app/model/SoundModel.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{
/// The figures in which machines differ. Times are in seconds, lengths in the units of the reels.
struct MachineSetup
{
    enum class Dimming
    {
        None,
        /// The cells outside every win, for the whole presentation.
        Losers,
        /// The cells outside the win that is being shown.
        AllButShownWin
    };

    /// The sound of a reel that stops with a certain symbol in view.
    struct Landing
    {
        int symbol = 0;
        /// By reel, from the left; null or missing for silence.
        std::vector<Sound> sounds = {};
    };

    std::string cellTemplate;
    int itemWidth = 0;
    int itemHeight = 0;
    bool pinsCells = false;
    /// Cells a second.
    int speed = 15;
    /// When each reel is told to stop.
    std::vector<float> stopTimes = {0.8f, 1.0f, 1.2f, 1.4f, 1.6f};
    bool refillsEverySpin = true;
    Landing landing = {};

    Dimming dimming = Dimming::None;
    bool drawsLines = true;
    int lineSortingOrder = 6;
    /// From the end of the last win's showing to the end of the presentation.
    float closingPause = 0;
    /// The bar plays its win animation also for the wins of a spin that pays nothing, such as the steps of a walk or
    /// the scatters that announce a feature.
    bool animatesBarForNothing = false;
};
} // namespace glimmerpot
