/*
 * Gives a cell a second picture for the symbol that expands. SetFeatureSymbol has to come before
 * BecomeFeatureSymbol, which turns the cell into whichever symbol was stored last.
 */
#include "game/engines/books/BooksValecItemScript.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BooksValecItemScript);

namespace
{
constexpr float UNROLL_TIME = 0.2f;
} // namespace

void BooksValecItemScript::Configure(const Attributes& attributes)
{
    SymbolCell::Configure(attributes);
    m_featurePictures = Sprite::LoadList(attributes.Require<std::string>("featureSymbols"));
}

void BooksValecItemScript::SetFeatureSymbol(int symbol)
{
    m_featureSymbol = symbol;
    // Redraws the symbol already in the cell, whose picture may change although its type does not.
    ShowPicture(_type);
}

void BooksValecItemScript::BecomeFeatureSymbol()
{
    SetType(m_featureSymbol);
    SetIsDisabled(false);

    Node& picture = ImageRenderer->GetNode();
    // Flattened first, so that the new picture unrolls from no height; OutBack overshoots a little
    // before it settles.
    picture.SetScale({1, 0});
    BeginAnimation().Insert(0, Tweens::Scale(picture, 1, UNROLL_TIME).SetEase(Ease::OutBack));
}

void BooksValecItemScript::ShowPicture(int type)
{
    // Ids start at 1 and the list at 0, so symbol 7 takes entry 6. The test for zero matters when
    // no symbol expands: an empty cell of type 0 would otherwise match and ask for entry -1.
    if (type > 0 && type == m_featureSymbol)
        ImageRenderer->SetSprite(m_featurePictures.at(type - 1));
    else
        SymbolCell::ShowPicture(type);
}
} // namespace glimmerpot
