/*
 * Dresses the spin button for its state. SetState looks up one row of a table, writes its large
 * and small labels, each at its own height, and picks the sprite.
 */
#include "game/components/SpinButtonScript.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SpinButtonScript);

namespace
{
struct Label
{
    const char* text;
    float y;
};

struct Face
{
    Label big;
    Label info;
    Color color;
};

constexpr Color INK = Color::Black().WithAlpha(0xBB / 255.0f);

/// By state, from STATE_SPIN on.
constexpr std::array<Face, 3> FACES{{
    {{"SPIN", 5}, {"HOLD FOR\nAUTOPLAY", -15}, INK},
    {{"STOP", 5}, {"AUTOPLAY\nACTIVE", -18.3f}, Color::White()},
    {{"COLLECT", -5}, {"", -18.3f}, INK},
}};

void Show(Text& text, const Label& label, Color color)
{
    text.SetText(label.text);
    text.SetColor(color);
    text.GetNode().SetLocalY(label.y);
}
} // namespace

void SpinButtonScript::Configure(const Attributes& attributes)
{
    SpinButton = Sprite::Load(attributes.Require<std::string>("spinButton"));
    AutoSpinButton = Sprite::Load(attributes.Require<std::string>("autoSpinButton"));
}

void SpinButtonScript::SetState(int state)
{
    // The states count from 1 and the rows from 0, so STATE_COLLECT, 3, reads row 2. Any other
    // number makes at() throw, so a new state needs its row in the same order.
    const Face& face = FACES.at(state - STATE_SPIN);
    Show(GetNode().Require<Text>("BigText"), face.big, face.color);
    Show(GetNode().Require<Text>("InfoText"), face.info, face.color);
    // Collecting shares the picture of the plain spin and differs only in its labels.
    GetNode().RequireComponent<Button>().SetSprite(state == STATE_AUTO_SPIN ? AutoSpinButton : SpinButton);
}
} // namespace glimmerpot
