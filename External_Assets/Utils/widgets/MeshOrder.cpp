#include "External_Assets/Utils/widgets/MeshOrder.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(MeshOrder);

void MeshOrder::Configure(const Attributes& attributes)
{
    attributes.Read("sortLayer", SortLayer);
}

void MeshOrder::Update()
{
    GetNode().SetSortingOrder(SortLayer);
}
} // namespace glimmerpot
