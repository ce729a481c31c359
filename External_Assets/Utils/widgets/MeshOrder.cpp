/*
 * Reads a sorting order from the attributes and writes it to the node again at every update, so an
 * order set elsewhere lasts until the next one.
 */
#include "External_Assets/Utils/widgets/MeshOrder.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Graphic.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MeshOrder);

void MeshOrder::Configure(const Attributes& attributes)
{
    attributes.Read("sortLayer", SortLayer);
}

void MeshOrder::Apply() const
{
    if (GetNode().GetComponent<Graphic>())
        GetNode().SetSortingOrder(SortLayer);
}
} // namespace glimmerpot
