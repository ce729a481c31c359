#pragma once

#include <functional>
#include <utility>

namespace glimmerpot
{
/// Learns whether an ad was shown to its end. May be empty.
using AdCompletion = std::function<void(bool)>;

/// Calls a completion and forgets it. It may ask for another ad.
inline void CompleteAd(AdCompletion& completion, bool wasShown)
{
    if (const AdCompletion waiting = std::exchange(completion, nullptr))
        waiting(wasShown);
}
} // namespace glimmerpot
