#include "External_Assets/Utils/layout/LayoutHints.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MarginFormater);
REGISTER_COMPONENT(MarginVertical);
REGISTER_COMPONENT(DynamicTextFormater);

void MarginFormater::Configure(const Attributes& attributes)
{
    attributes.Read("left", _Left);
    attributes.Read("right", _Right);
}

void MarginVertical::Configure(const Attributes& attributes)
{
    attributes.Read("top", _Top);
    attributes.Read("bottom", _Bottom);
}

void DynamicTextFormater::Configure(const Attributes& attributes)
{
    attributes.Read("dynamicTextSize", _DynamicTextSize);
}
} // namespace glimmerpot
