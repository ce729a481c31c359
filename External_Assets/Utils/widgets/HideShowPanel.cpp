/*
 * Links a button to a flag: `Awake` listens for the button's click, and each click flips
 * `_Showed`, which the "showed" attribute can start as true. Without a button nothing listens.
 */
#include "External_Assets/Utils/widgets/HideShowPanel.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(HideShowPanel);

void HideShowPanel::Configure(const Attributes& attributes)
{
    attributes.Read("button", _ShowHideButton);
    attributes.Read("showed", _Showed);
}

void HideShowPanel::Awake()
{
    if (_ShowHideButton)
        _ShowHideButton->RequireComponent<Button>().SignalClick.AddListener(this, [this] { Click(); });
}
} // namespace glimmerpot
