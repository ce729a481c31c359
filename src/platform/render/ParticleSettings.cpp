/*
 * Fills the settings from a component's attributes, where an absent one keeps its default, and
 * then checks the values that the particle system relies on.
 */
#include "platform/render/ParticleSettings.hpp"

#include "platform/render/RenderAttributes.hpp"

namespace glimmerpot
{

void ParticleSettings::Read(const Attributes& attributes)
{
    attributes.Read("duration", duration);
    attributes.Read("loop", loop);
    attributes.Read("prewarm", prewarm);
    attributes.Read("delay", delay);
    attributes.Read("rate", rate);
    attributes.Read("burst", burst);
    attributes.Read("limit", limit);
    attributes.Read("life", lifeRange);

    attributes.Read("radius", radius);
    attributes.Read("direction", direction);
    attributes.Read("spread", spread);
    attributes.Read("speed", speedRange);
    attributes.Read("gravity", gravity);
    attributes.Read("drag", drag);

    ReadSprites(attributes, "sprite", sprites);
    attributes.Read("fps", fps);
    attributes.Read("width", widthRange);
    attributes.Read("scaleOverLife", scaleOverLife);
    attributes.Read("colors", colors);
    ReadGradient(attributes, "colorOverLife", colorOverLife);
    attributes.Read("angle", angleRange);
    attributes.Read("spin", spinRange);
    attributes.Read("tumble", tumbleRange);
    attributes.Read("aligned", aligned);

    // Age is divided by life, a round is ended by taking off its duration, and colours and scales
    // are looked up by index, so none of these may be zero or empty. Both ends of the life range
    // are checked because a life is drawn between them. An empty sprite list is fine: the
    // material's texture or plain white stands in.
    if (duration <= 0 || lifeRange.x <= 0 || lifeRange.y <= 0 || scaleOverLife.empty() || colors.empty())
        attributes.Fail("needs a duration and a life above zero, and no empty list");
}

} // namespace glimmerpot
