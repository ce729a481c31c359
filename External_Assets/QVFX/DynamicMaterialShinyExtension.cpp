/*
 * Applies the light's switch and position again at every update, so a field changed from outside
 * shows at the next one.
 */
#include "External_Assets/QVFX/DynamicMaterialShinyExtension.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DynamicMaterialShinyExtension);

void DynamicMaterialShinyExtension::Refresh()
{
    if (!m_DynamicMaterial)
        return;
    // Goes first, since switching on gives the wrapper its material.
    SwitchLight(_ShinyEnabled);
    m_ShinyWrapper.Distortion(_Distortion);
}

void DynamicMaterialShinyExtension::Configure(const Attributes& attributes)
{
    ShinySettings::Read(attributes);
    attributes.Read("shinyEnabled", _ShinyEnabled);
}

} // namespace glimmerpot
