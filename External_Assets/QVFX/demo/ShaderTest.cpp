/*
 * Shifts the texture window of the image's material a little each frame; other images with the
 * same material move along.
 */
#include "External_Assets/QVFX/demo/ShaderTest.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ShaderTest);

void ShaderTest::Configure(const Attributes& attributes)
{
    attributes.Read("speed", speed);
}

void ShaderTest::Update()
{
    if (const MaterialPtr& material = GetNode().RequireComponent<Image>().GetMaterial())
    {
        const Rect window = material->MainTextureWindow();
        // The fraction wraps the offset: 0.95 plus 0.101 gives 0.051.
        material->SetMainTextureWindow(glm::fract(window.min + Vec2(Time::Delta() * speed, 0)), window.Size());
    }
}
} // namespace glimmerpot
