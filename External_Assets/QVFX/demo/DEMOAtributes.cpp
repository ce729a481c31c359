/*
 * Logs a fixed message for each of two operations and takes one integer from the attributes, which
 * the class then only lets others read.
 */
#include "External_Assets/QVFX/demo/DEMOAtributes.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DEMOAtributes);

void DEMOAtributes::ButtonMethod() const
{
    Log::Debug("Button pressed for method with ShowAsButton attribute");
}

// The parameters are unnamed because the message is the same for all arguments.
void DEMOAtributes::ButtonMethodWithArguments(int /*number*/, std::string_view /*text*/) const
{
    Log::Debug("Button pressed for method with ShowAsButton attribute with arguments");
}

void DEMOAtributes::Configure(const Attributes& attributes)
{
    attributes.Read("disabledProperty", m_DisabledProperty);
}
} // namespace glimmerpot
