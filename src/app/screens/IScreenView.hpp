#pragma once

#include "platform/core/Signal.hpp"

#include <any>
#include <vector>

namespace glimmerpot
{
/// What the opener hands to a view, by position.
using ViewParams = std::vector<std::any>;

/// The parameter at `index`, or `fallback` when the list is shorter. One of another type is the opener's bug and
/// throws.
template <class T>
T ParamOr(const ViewParams& params, std::size_t index, T fallback)
{
    return index < params.size() ? std::any_cast<T>(params[index]) : fallback;
}

/// All that the navigator knows of a screen or popup.
class IScreenView
{
public:
    virtual ~IScreenView() = default;

    Signal<> SignalInitComplete;
    Signal<> SignalFadeInComplete;
    Signal<> SignalFadeOutComplete;

    /// Before every showing, while the view is still inactive.
    virtual void Init(const ViewParams& initParams) = 0;
    /// Puts a picture of the display behind a popup: blurred, or sharp when `normal`.
    virtual void RenderBackground(bool normal) = 0;
    virtual void FadeIn() = 0;
    /// The view is being hidden.
    virtual void FadeOut() = 0;
    /// Whether the back key or an unforced request may close this popup.
    virtual bool CanClose() = 0;
    /// The back key was pressed while `CanClose` says no.
    virtual void NavigationBackClicked() = 0;
};
} // namespace glimmerpot
