#pragma once

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "External_Assets/QVFX/ShinyWrapper.hpp"
#include "External_Assets/Utils/UpdateInEditor.hpp"

namespace glimmerpot
{

/// A component that lays a light over the `DynamicMaterial` of its node, and adds that if it is missing.
/// Disabled, it leaves the material as configured.
class ShinyEffect : public UpdateInEditor, public ShinySettings
{
public:
    /// Applies the settings. Before the first enabling it does nothing.
    virtual void Refresh() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Switching it on also writes the settings.
    void SwitchLight(bool on);

    Handle<DynamicMaterial> m_DynamicMaterial;
    ShinyWrapper m_ShinyWrapper;
};

} // namespace glimmerpot
