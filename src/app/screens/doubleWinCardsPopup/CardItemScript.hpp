#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

#include <functional>

namespace glimmerpot
{
class DynamicMaterial;

/// One card of the double-up game.
class CardItemScript : public Component
{
public:
    enum Type
    {
        BACK,
        RED1,
        RED2,
        BLACK1,
        BLACK2,
    };

    /// Shows that side at once.
    void SetItemType(Type type);
    void ClearBlinking();
    void SetAlpha(float alpha);

    /// Takes the card off the table, face down.
    void Hide();
    /// The card whirls in to its place, and blinks there until it is flipped.
    void Deal(std::function<void()> onDealt);
    void Flip(Type face, std::function<void()> onFlipped);

    Type _cardType = BACK;

private:
    void Awake() override;
    void Update() override;

    Handle<DynamicMaterial> GrayScale;
    Vec2 m_place{0, 0};
    bool _isBlinking = false;
    bool blinkState = false;
    float blinkTimer = 0;
};
} // namespace glimmerpot
