#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// The crate of one kind of fruit in the basket game, with its prize and three places.
class FruitContainerScript : public Component
{
public:
    void Init(std::int64_t winCredits);
    /// A fruit appears at a world position and flies to the next free place, if there is one.
    void AddFruit(Vec2 position);
    void ShowAsWinner() const { GetNode().Require("Ramcek").SetActive(true); }

    std::int64_t WinCredits = 0;

private:
    Node* FruitImage(int index) const { return GetNode().Find("Fruit" + std::to_string(index)); }

    int FruitCount = 0;
};
} // namespace glimmerpot
