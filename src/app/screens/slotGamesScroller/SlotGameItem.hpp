#pragma once

#include "platform/scene/Component.hpp"
#include <string>

namespace glimmerpot
{
class SaveMouseDown;
struct SlotsDefinition;

/// A machine's tile in the lobby: its picture and title, a lock while the player's level is too low, and a badge
/// until it has been played.
class SlotGameItem : public Component
{
public:
    /// Also names the tile's two tap areas after the machine: "Books" and "BooksInfo".
    void SetDefinition(const SlotsDefinition& def);
    void Redraw();

    Handle<SaveMouseDown> _MoreInfoButton;
    Handle<SaveMouseDown> _PlayButton;
    std::string _SlotId;

private:
    void Awake() override;
    void ShadeIcon(bool locked);

    const SlotsDefinition* m_Definition = nullptr;
};
} // namespace glimmerpot
