/*
 * Spreads one set of effects over the images and texts below its node. Refresh does all the work:
 * it picks a material for each graphic, fills it from the fields and assigns it. The setters store
 * a value and, once the first Refresh has created the main core, run Refresh again. Disabling
 * calls SetDefault, but the cores are kept for the next enabling.
 */
#include "External_Assets/QVFX/DynamicMaterialMulti.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(DynamicMaterialMulti);

void DynamicMaterialMulti::Refresh()
{
    if (!m_mainMaterial)
        m_mainMaterial.emplace();
    // Images that are gone leave an empty handle behind; their pairs go first, so that the list
    // doesn't grow with each replaced image.
    std::erase_if(m_pairs, [](const ColorMaterialPair& pair) { return !pair.image; });

    // Comes before the loops because MaterialFor compares image colours with _Color.
    if (auto* own = GetNode().GetComponent<Image>())
        own->SetColor(_Color);
    for (Image* image : GetNode().GetComponentsInChildren<Image>())
        image->SetMaterial(Ignores(*image) ? nullptr : MaterialFor(*image));
    for (Text* text : GetNode().GetComponentsInChildren<Text>())
        text->SetMaterial(Ignores(*text) ? nullptr : TextMaterial());
}

// Doesn't consult the ignore list, so a material set on a listed node is removed too.
void DynamicMaterialMulti::SetDefault()
{
    m_TextMaterial = nullptr;
    for (Image* image : GetNode().GetComponentsInChildren<Image>())
        image->SetMaterial(nullptr);
    for (Text* text : GetNode().GetComponentsInChildren<Text>())
        text->SetMaterial(nullptr);
}

void DynamicMaterialMulti::Configure(const Attributes& attributes)
{
    attributes.Read("blendMode", _BlendMode);
    attributes.Read("grey", _Grey);
    attributes.Read("color", _Color);
    attributes.Read("brightness", _Brightness);
    attributes.Read("contrast", _Contrast);
    attributes.Read("maskGuiMode", _MaskGuiMode);
    attributes.Read("ignoreList", _IngonreList);
    attributes.Read("refreshPropertyInUpdate", _RefreshPropertyInUpdate);
}

void DynamicMaterialMulti::Update()
{
    if (_RefreshPropertyInUpdate)
        Refresh();
}

bool DynamicMaterialMulti::Ignores(const Component& graphic) const
{
    // Compares the graphic's own node only: listing a parent doesn't exempt its children.
    return !m_ignoreIgnoreList && std::ranges::count(_IngonreList, &graphic.GetNode(), &Handle<Node>::Get) > 0;
}

const MaterialPtr& DynamicMaterialMulti::Apply(DynamicShaderCore& core, Color color) const
{
    core.SetBlendMode(_BlendMode);
    core.SetGrey(_Grey);
    core.SetColor(color, false);
    core.SetBrightness(_Brightness);
    core.SetContrast(_Contrast);
    core.SetMask(_MaskGuiMode);
    return core.GetMaterial();
}

const MaterialPtr& DynamicMaterialMulti::MaterialFor(Image& image)
{
    if (image.GetColor() == _Color)
        return Apply(*m_mainMaterial, _Color);

    // The pair is found by image, not by colour, so an image keeps its core when its colour
    // changes. Inserting can move the pairs, so no reference into m_pairs may be kept across
    // calls.
    auto pair = std::ranges::find_if(m_pairs, [&](const ColorMaterialPair& known) { return known.image == &image; });
    if (pair == m_pairs.end())
        pair = m_pairs.insert(pair, {image, {}});
    pair->_DynamicShader.SetOnlyDynamicShaderVertex(true);
    return Apply(pair->_DynamicShader, _Color * image.GetColor());
}

const MaterialPtr& DynamicMaterialMulti::TextMaterial()
{
    if (!m_TextMaterial)
        m_TextMaterial = Material::Create("qv/dynamic/TextColor");
    m_TextMaterial->SetKeyword("MASK", _MaskGuiMode);
    m_TextMaterial->SetKeyword("GREY", _Grey != 0);
    m_TextMaterial->SetFloat("_Grey", _Grey);
    // Brightness is added to the colour here: 0.2 raises red, green and blue by 0.2 each and
    // leaves alpha alone. Blend mode and contrast don't reach texts.
    m_TextMaterial->SetColor("_Color", _Color + Color{_Brightness, _Brightness, _Brightness, 0});
    return m_TextMaterial;
}

} // namespace glimmerpot
