#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
/// The base of the components that work every frame on game time, and so follow the global time scale.
class UpdateInEditor : public Component
{
protected:
    virtual void Update2() {}
    virtual float GetTime() const { return static_cast<float>(Time::Now()); }
    virtual float GetDeltaTime() const { return Time::Delta(); }

private:
    void Update() final { Update2(); }
};
} // namespace glimmerpot
